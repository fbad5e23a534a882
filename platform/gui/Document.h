#pragma once

#include <string>
#include <vector>

#include "platform/gui/CmdTarget.h"
#include "platform/gui/GuiLayer.h"

class CDocTemplate;
class CView;

// A document: the data that one or more views show. Its template owns it; it
// goes when its last window closes or when the application closes it.
class CDocument : public CCmdTarget {
 public:
  CDocument();
  ~CDocument() override;

  // The new and open steps. Opening checks that the file can be
  // read and tells the user (naming the path) when it cannot.
  virtual BOOL OnNewDocument();
  virtual BOOL OnOpenDocument(const char* pathName);
  // Closes every window of the document, then the document itself.
  virtual void OnCloseDocument();

  const std::string& GetTitle() const { return m_title; }
  void SetTitle(const std::string& title);
  const std::string& GetPathName() const { return m_pathName; }
  // Sets the path and the title (the file's name) and adds it to the recent files.
  void SetPathName(const std::string& pathName, BOOL addToRecentFiles = TRUE);
  CDocTemplate* GetDocTemplate() const { return m_docTemplate; }

  // The views in the order they were added.
  const std::vector<CView*>& GetViews() const { return m_views; }
  void AddView(CView* view);
  void RemoveView(CView* view);
  // Tells every view but the sender that the document changed.
  void UpdateAllViews(CView* sender, long hint = 0, CObject* hintObject = nullptr);

 private:
  friend class CDocTemplate;
  void OnFileClose();
  CDocTemplate* m_docTemplate = nullptr;
  std::string m_title;
  std::string m_pathName;
  std::vector<CView*> m_views;
};
