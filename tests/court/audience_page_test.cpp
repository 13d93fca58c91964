// The audience hall's rules apart from drawing: which visitors are shown, the
// grid's pages and centring, and the decision dialog's states (open, choose,
// keep open, step to the next, close).
#include "spine/screenreset.h"
#include "tests/court/court_fixture.h"

#include "court/audience.h"
#include "court/audience_page.h"
#include "engine/log.h"

namespace {

class AudiencePageTest : public CourtTest {
protected:
    void SetUp() override {
        CourtTest::SetUp();
        resetScreens();
    }
    // `n` visits of living governors; returns the audience ids.
    std::vector<int> visits(int n) {
        std::vector<int> ids;
        for (int i = 0; i < n; i++) {
            audienceAddToQueue(AUDIENCETYPE_VISIT, 0, 0, courtTestOfficial(OFFICE_GOVERNOR));
            ids.push_back((int)Audience.size() - 1);
        }
        return ids;
    }
};

TEST(AudienceGrid, PagesRowsAndCentring) {
    struct Row {
        int k, count, page, x, y;
    } rows[] = {
        // Three visitors: one row lowered by 128 and moved right by 3 x 64.
        {1, 3, 1, 28 + 192, 330 + 128},
        {3, 3, 1, 28 + 2 * 125 + 192, 330 + 128},
        // Six: one full row, lowered, not moved.
        {6, 6, 1, 28 + 5 * 125, 330 + 128},
        // Seven: two rows from the top of the zone.
        {7, 7, 1, 28, 330 + 190},
        // Thirteen: the thirteenth opens page 2 at its first place.
        {12, 13, 1, 28 + 5 * 125, 330 + 190},
        {13, 13, 2, 28, 330},
    };
    for (const Row& r : rows) {
        int page, x, y;
        audienceGridPlace(r.k, r.count, 330, &page, &x, &y);
        EXPECT_EQ(page, r.page) << r.k << " of " << r.count;
        EXPECT_EQ(x, r.x) << r.k << " of " << r.count;
        EXPECT_EQ(y, r.y) << r.k << " of " << r.count;
    }
    EXPECT_EQ(audiencePageCount(0), 1);
    EXPECT_EQ(audiencePageCount(12), 1);
    EXPECT_EQ(audiencePageCount(13), 2);
    EXPECT_EQ(audiencePageCount(25), 3);
}

TEST(AudienceGrid, LabelsByType) {
    int r, g, b;
    EXPECT_STREQ(audienceTypeLabel(AUDIENCETYPE_DIPLOMACY, &r, &g, &b), "Diplomacy");
    EXPECT_EQ(r * 1000000 + g * 1000 + b, 50100200);
    EXPECT_STREQ(audienceTypeLabel(AUDIENCETYPE_DEPARTMENT4, &r, &g, &b), "Internal affairs");
    EXPECT_STREQ(audienceTypeLabel(AUDIENCETYPE_TIP, &r, &g, &b), "Tip of the Day");
    EXPECT_STREQ(audienceTypeLabel(3, &r, &g, &b), "???");
    EXPECT_EQ(r * 1000000 + g * 1000 + b, 150100000);
}

// Visitors whose official died are neither shown nor stepped to.
TEST_F(AudiencePageTest, DeadVisitorsAreNotShown) {
    const std::vector<int> ids = visits(3);
    Personnel[Audience[ids[1]].officialid].status = 0;
    EXPECT_EQ(audienceListPending(), (std::vector<int>{ids[0], ids[2]}));
    SELECTED_AUDIENCE = ids[0];
    audienceDecisionStep(1);
    EXPECT_EQ(SELECTED_AUDIENCE, ids[2]);
    audienceDecisionStep(-1);
    EXPECT_EQ(SELECTED_AUDIENCE, ids[0]);
}

TEST_F(AudiencePageTest, DialogStates) {
    const std::vector<int> ids = visits(2);
    // An illegal id is logged and gives the hall.
    Log.status = 0;
    audienceOpen(99);
    EXPECT_EQ(SELECTED_AUDIENCE, 0);
    EXPECT_EQ(Log.status, 2);
    Log.status = 0;
    SELECTED_AUDIENCE = -3;
    audienceValidateSelected();
    EXPECT_EQ(SELECTED_AUDIENCE, 0);
    Log.status = 0;
    // No visitor opened is no fault, even before the first audience exists.
    const std::vector<CAudience> kept = Audience;
    Audience.clear();
    audienceValidateSelected();
    EXPECT_EQ(Log.status, 0);
    Audience = kept;

    // Choosing answers the audience and closes the dialog.
    audienceOpen(ids[0]);
    EXPECT_EQ(SELECTED_AUDIENCE, ids[0]);
    audienceDefineForDisplay(ids[0]);
    std::vector<int> offered;
    for (int n = 1; n <= AUDIENCE_OPTION_MAX; n++)
        if (AudienceTmp.AudienceOption[n].status == 1) offered.push_back(n);
    ASSERT_FALSE(offered.empty());
    const int first = offered.front(), second = offered.size() > 1 ? offered[1] : 0;
    audienceDecisionChoose(first);
    EXPECT_EQ(SELECTED_AUDIENCE, 0);
    EXPECT_EQ(Audience[ids[0]].done, 1);
    EXPECT_EQ(Audience[ids[0]].selectedoption, first);

    // "Do not auto close": the dialog stays on the answered audience, which
    // can still change its answer.
    Settings.audiencedonotclose = 1;
    audienceOpen(ids[0]);
    if (second) {
        audienceDecisionChoose(second);
        EXPECT_EQ(SELECTED_AUDIENCE, ids[0]);
        EXPECT_EQ(Audience[ids[0]].selectedoption, second);
    }
    // Next goes to the other pending audience; from there nothing else is
    // pending (the first is answered), so Next closes the dialog.
    audienceDecisionStep(1);
    EXPECT_EQ(SELECTED_AUDIENCE, ids[1]);
    audienceDecisionStep(1);
    EXPECT_EQ(SELECTED_AUDIENCE, 0);
    // Out-of-range options are ignored.
    audienceOpen(ids[1]);
    audienceDecisionChoose(0);
    audienceDecisionChoose(AUDIENCE_OPTION_MAX + 1);
    EXPECT_EQ(Audience[ids[1]].done, 0);
    EXPECT_EQ(Log.status, 0);
}

} // namespace
