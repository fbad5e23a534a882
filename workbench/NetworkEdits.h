#pragma once

class CDURVDoc;

// The edits of the network window, each on a new project made from the
// document's active project and installed as its edited copy on OK; Cancel
// leaves the document as it was. The view redraws or lays out afterwards.

// The availabilities, in the project properties dialog.
void EditProjectProperties(CDURVDoc& document);

// One activity, in the activity dialog. True when an edit was installed in
// which the user changed the activity's successors: the network then needs a
// new layout, where other edits only change its labels.
bool EditActivity(CDURVDoc& document, int activity);

// A new activity of duration 5 requiring 1 of every resource type, completed
// in the add-activity dialog.
void AddActivity(CDURVDoc& document);
