#include <gtest/gtest.h>

#include <memory>

#include "WorkbenchFixture.h"
#include "core/RcpFile.h"
#include "resources/Resource.h"
#include "workbench/computation/ProjectStatistics.h"

namespace {

// One resource type of availability 4; activities of durations 2 and 3
// requiring 2 and 3, both between the dummies.
const char* const kExample = "4 1\n4 \n0 0 2 2 3 \n2 2 1 4 \n3 3 1 4 \n0 0 0 \n";

}  // namespace

TEST_F(WorkbenchTest, ShowProjectStatisticsShowsTheActiveProjectsMetrics) {
  ASSERT_TRUE(Start({WriteFile("example.rcp", kExample)}));
  ASSERT_TRUE(Frame()->ExecuteCommand(ID_SHOW_PROJECT_STATISTICS));
  ASSERT_EQ(m_boxes.Entries().size(), 1u);
  EXPECT_EQ(m_boxes.Entries()[0].text, ProjectStatisticsText(*ReadRcpText(kExample).project));
  EXPECT_EQ(m_boxes.Entries()[0].style & MB_TYPEMASK, static_cast<UINT>(MB_OK));
}
