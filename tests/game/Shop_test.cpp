// The shop, its goods and slots on the sample layout and prices (level L of
// the scroll costs 50 L, of a power-up 150 L, of a totem 200 L).
#include "ShopTestSupport.h"
#include "framework/MessageBoxes.h"
#include "game/HelpWindow.h"
#include "game/shop/ShopHelp.h"
#include <gtest/gtest.h>

namespace {

using shop_test::ShopTest;

// These are indices for ZorvatineShop::GetGoods, not the numbers kept in the profile. A placed
// totem or power-up is stored under its own smaller number: goods 8, kTime, stands in
// chosen_totems as 3, and goods 5, kLinear, in chosen_powerups as 0.
constexpr int kScroll = 1;
constexpr int kLinear = 5;
constexpr int kColour = 7;
constexpr int kTime = 8;
constexpr int kShuffle = 9;
constexpr int kDiscard = 10;
constexpr int kBomb = 12;

// Price lists are indexed by upgrade level, so the sample's four priced levels give five entries
// with a 0 in front. For the time totem at 200 a level, entry 3 is 3 * 200 = 600.
TEST_F(ShopTest, TheSampleShopBuildsEveryGoodsWithItsPricesAndTheSlotsClosed) {
    ZorvatineShop& shop = MakeShop();
    EXPECT_EQ(shop.GetName(), "zorvatine_shop");
    for (int i = 0; i < ZorvatineShop::kGoodsCount; ++i) {
        GoodsItem& goods = shop.GetGoods(i);
        EXPECT_EQ(goods.GetIndex(), i);
        EXPECT_EQ(goods.GetName(), ZorvatineShop::kGoodsNames[i]);
        ASSERT_NE(goods.GetMainWindow(), nullptr) << goods.GetName();
        EXPECT_EQ(goods.GetPrices().size(), 5u) << goods.GetName();
        EXPECT_EQ(goods.GetPrices()[0], 0) << "levels 1 to 4 are priced";
        EXPECT_EQ(goods.GetShownLevel(), 0);
    }
    EXPECT_EQ(shop.GetGoods(kTime).GetPrices()[3], 600);
    // Goods index to picture number. The pictures follow the totem numbers GoodsToTotem gives, not
    // the order of the goods: goods 8 shows picture 3 and goods 10 picture 0.
    EXPECT_EQ(GoodsTotemIcons(), (std::map<int32_t, int32_t>{{8, 3}, {9, 4}, {10, 0}, {11, 1}, {12, 2}}));
    for (size_t s = 0; s < 3; ++s)
        EXPECT_FALSE(shop.GetSlot(s).IsOpen());
    EXPECT_FALSE(shop.GetTooltipForm()->IsVisible()) << "the tooltip starts hidden";
    EXPECT_NE(shop.GetTooltipForm()->FindChild("shop_popup_text"), nullptr);
    EXPECT_NE(shop.GetBuySound(), nullptr);
    EXPECT_FALSE(shop.HasGoods());
}

TEST_F(ShopTest, GoodsToTotemAndToPowerUp) {
    // Each value stands at its goods index. 5 marks goods that are no totem and 3 goods that are
    // no power-up, one past the last real number in both lists: totems run from 0 to 4 and
    // power-ups from 0 to 2.
    const int totems[] = {5, 5, 5, 5, 5, 5, 5, 5, 3, 4, 0, 1, 2, 5};
    const int powerups[] = {3, 3, 3, 3, 3, 0, 1, 2, 3, 3, 3, 3, 3, 3};
    for (int g = 0; g <= 13; ++g) {
        EXPECT_EQ(GoodsToTotem(g), totems[g]) << g;
        EXPECT_EQ(GoodsToPowerUp(g), powerups[g]) << g;
    }
}

TEST_F(ShopTest, RefreshShowsTheOfferAgainstTheMoneyAndTheUnlockedLevel) {
    // The pair holds the unlocked level first and the bought level second. An offer exists while
    // bought is below unlocked, and its price stands at the bought level: at {2, 1} the next step
    // costs entry 1, 200, and at {4, 2} entry 2, 400. Level 1 counts as on sale rather than owned,
    // so the caption is still buy_button there and turns to upgrade_button from level 2.
    struct Case {
        UpgradePair pair;
        int money;
        bool visible;
        bool enabled;
        const char* price;
        const char* caption;
    } cases[] = {
        {{2, 1}, 200, true, true, "200", "buy_button"},     // money equal to the price
        {{2, 1}, 199, true, false, "200", "buy_button"},    // one coin short: shown, disabled
        {{2, 2}, 5000, false, false, "", "upgrade_button"}, // at its unlocked level
        {{4, 2}, 400, true, true, "400", "upgrade_button"},
        {{4, 4}, 5000, false, false, "", "upgrade_button"}, // top level: no price left
        {{0, 0}, 5000, false, false, "", "buy_button"},
    };
    for (const Case& c : cases) {
        profile->money = c.money;
        ZorvatineShop& shop = Open({{kTime, c.pair}});
        GoodsItem& goods = shop.GetGoods(kTime);
        GUIWindow& buy = *goods.GetBuyWindow();
        const std::string label = std::to_string(c.pair.unlocked) + "/" + std::to_string(c.pair.bought);
        EXPECT_EQ(goods.GetShownLevel(), c.pair.bought) << label;
        EXPECT_EQ(buy.IsVisible(), c.visible) << label;
        if (c.visible) {
            EXPECT_EQ(buy.IsEnabled(), c.enabled) << label;
        }
        EXPECT_EQ(goods.CanBuy(), c.visible && c.enabled) << label;
        EXPECT_EQ(Text(shop.FindChild("totem_time_price")), c.price) << label;
        EXPECT_EQ(shop.FindChild("totem_time_text")->GetProperty("text_id"), c.caption) << label;
        EXPECT_EQ(shop.FindChild("totem_time_text")->IsVisible(), c.visible) << label;
        // This is the picture a player clicks to put the totem in a slot, so it is enabled from
        // level 2, the first owned one. The help window comes a level earlier, while the totem is
        // still on sale.
        EXPECT_EQ(goods.GetMainWindow()->IsEnabled(), c.pair.bought > 1) << label;
        EXPECT_EQ(goods.GetHelpWindow()->IsVisible(), c.pair.bought > 0) << label;
        for (int level = 0; level < 5; ++level)
            EXPECT_EQ(shop.FindChild("totem_time_" + std::to_string(level))->IsVisible(),
                      level == c.pair.bought)
                << label;
        // The effects add up instead of replacing each other: level 3 shows the first, level 4
        // both.
        EXPECT_EQ(shop.FindChild("totem_time_sfx_1")->IsVisible(), c.pair.bought >= 3) << label;
        EXPECT_EQ(shop.FindChild("totem_time_sfx_2")->IsVisible(), c.pair.bought >= 4) << label;
        shop.Hide();
    }
}

TEST_F(ShopTest, PricesComeFromTheFirstMatchingElementAndBadIdsAreIgnored) {
    // The price list grows to the highest accepted id, with gaps left at 0: coins has just id 2 in
    // range and reads {0, 0, 20}. The tag names a, b and c make no difference. Merging the two
    // scroll blocks would turn the 10 into 99.
    StartWith({{"game_config/shop.xml", R"(
        <goods name="scroll"><a id="1" price="10"/><b id="2"/><c id="3" price="30"/></goods>
        <goods name="scroll"><a id="1" price="99"/></goods>
        <goods name="coins"><a id="-1" price="5"/><a id="7" price="5"/><a id="2" price="20"/></goods>
        <goods name="mana"><a id="0" price="1"/><a id="1" price="2"/><a id="2" price="3"/><a id="3" price="4"/>
            <a id="4" price="5"/><a id="4" price="6"/></goods>
        <goods name="Crystals"><a id="1" price="10"/></goods>)"}});
    StartProfile();
    ZorvatineShop& shop = MakeShop(); // no layout: only the prices
    EXPECT_EQ(shop.GetGoods(1).GetPrices(), (std::vector<int32_t>{0, 10, 100, 30})) << "default price 100";
    EXPECT_EQ(shop.GetGoods(2).GetPrices(), (std::vector<int32_t>{0, 0, 20})) << "ids outside 0 to 4 skipped";
    // Mana's sixth element repeats id 4 with price 6; the 5 read before it stands.
    EXPECT_EQ(shop.GetGoods(3).GetPrices(), (std::vector<int32_t>{1, 2, 3, 4, 5}))
        << "five levels read at most";
    EXPECT_TRUE(shop.GetGoods(0).GetPrices().empty()) << "names match exactly";
    EXPECT_TRUE(shop.GetGoods(4).GetPrices().empty());
    // With no layout the goods have no windows, so Show and the unlock have to cope without them.
    // The unlock is still queued, as HasGoods tells.
    shop.Show(); // without windows nothing breaks
    shop.UnlockGoods("scroll_2");
    EXPECT_TRUE(shop.HasGoods());
}

// Slots open from the first but fill from the last open one. The scroll's level less one is the
// number of open slots: level 1 opens none, level 4 all three.
TEST_F(ShopTest, TheScrollOpensTheSlotsAndTheSlotsFillFromTheLast) {
    ZorvatineShop& shop = Open({{kScroll, {4, 1}},
                                {kTime, {2, 2}},
                                {kShuffle, {2, 2}},
                                {kBomb, {2, 2}},
                                {kLinear, {2, 2}},
                                {kColour, {2, 2}}});
    // Writes the three open flags as digits, slot 0 first, so 110 means that slots 0 and 1 are
    // open.
    auto open = [&] {
        return std::to_string(shop.GetSlot(0).IsOpen()) + std::to_string(shop.GetSlot(1).IsOpen()) +
               std::to_string(shop.GetSlot(2).IsOpen());
    };
    EXPECT_EQ(open(), "000");
    EXPECT_FALSE(shop.PutInSlot(kTime, false)) << "no open slot at scroll level 1";
    EXPECT_EQ(Icon(shop.GetSlot(0).GetIcon()), ZorvatineShopSlot::kClosedIcon);

    // More than enough for the three scroll steps, which cost 50 + 100 + 150 = 300.
    profile->money = 10000;
    const char* expected[] = {"100", "110", "111"};
    for (const char* slots : expected) {
        shop.GetGoods(kScroll).OnBuy(nullptr);
        EXPECT_EQ(open(), slots);
    }
    EXPECT_EQ(Icon(shop.GetSlot(0).GetIcon()), ZorvatineShopSlot::kOpenIcon);

    struct Case {
        int goods;
        bool result;
        const char* why;
    } cases[] = {{0, false, "general goods never go in"},
                 {4, false, "general goods never go in"},
                 {kTime, true, "into slot 2"},
                 {kTime, false, "already in a slot"},
                 {kLinear, true, "into slot 1"},
                 {kBomb, true, "into slot 0"},
                 {kColour, false, "every slot full"}};
    // The rows build on one another, so their order matters. Time, linear and bomb take slots 2, 1
    // and 0, which is why colour is refused at the end.
    for (const Case& c : cases)
        EXPECT_EQ(shop.PutInSlot(c.goods, false), c.result) << c.goods << ": " << c.why;
    EXPECT_EQ(shop.GetSlot(2).GetGoods(), kTime);
    EXPECT_EQ(shop.GetSlot(1).GetGoods(), kLinear);
    EXPECT_EQ(shop.GetSlot(0).GetGoods(), kBomb);
    // The profile splits the slots' goods by kind and stores their own numbers: time, goods 8,
    // becomes totem 3, bomb, goods 12, totem 2, and linear, goods 5, power-up 0.
    EXPECT_EQ(profile->chosen_totems, (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(profile->chosen_powerups, (std::vector<int32_t>{0}));
    EXPECT_EQ(Icon(shop.GetSlot(2).GetIcon()), 3);
    EXPECT_EQ(Icon(shop.GetSlot(0).GetIcon()), 2);
    EXPECT_EQ(Icon(shop.GetSlot(1).GetIcon()), 0) << "a power-up shows totem 0's picture";
}

// Phase 1 is the fade-in at the mark, phase 2 the flight and phase 0 rest. A frame here is 0.05 s,
// so ten cover the fade and 21 give the flight one frame to spare.
TEST_F(ShopTest, ASelectedTotemFadesInAtItsMarkThenFliesHomeAndCannotBeRemovedInFlight) {
    ZorvatineShop& shop = Open({{kScroll, {2, 2}}, {kTime, {2, 2}}});
    // At scroll level 2 slot 0 is the one open slot, so the totem can land nowhere else.
    ZorvatineShopSlot& slot = shop.GetSlot(0);
    ASSERT_TRUE(slot.IsOpen());
    Click(*shop.GetGoods(kTime).GetMainWindow());
    ASSERT_EQ(slot.GetGoods(), kTime);
    EXPECT_EQ(slot.GetPhase(), 1);
    EXPECT_LT(slot.GetIcon()->GetColor().a, 0.5f);
    // Called directly instead of through the remove button, so the slot's own refusal is tested
    // whatever state the button is in.
    shop.GetSlot(0).OnClick(nullptr);
    EXPECT_EQ(slot.GetGoods(), kTime) << "remove is ignored during the flight";
    for (int frame = 0; frame < 10; ++frame) // 0.5 s fade-in
        Frame();
    EXPECT_EQ(slot.GetPhase(), 2);
    EXPECT_FLOAT_EQ(slot.GetIcon()->GetColor().a, 1.0f);
    for (int frame = 0; frame < 21; ++frame) // 1 s flight
        Frame();
    EXPECT_EQ(slot.GetPhase(), 0);
    // At rest the button works, and removing the totem also takes it out of the profile's list,
    // not just out of the slot.
    Click(*slot.GetRemoveButton());
    EXPECT_EQ(slot.GetGoods(), ZorvatineShopSlot::kEmpty);
    EXPECT_TRUE(profile->chosen_totems.empty());
}

TEST_F(ShopTest, ShowPutsChosenTotemsBackWithoutAFlightAndPowerUpsFlyIn) {
    PairOf(kScroll) = {4, 4};
    // Totem 0 is discard, goods 10; 3 is time, goods 8; 2 is bomb, goods 12. The stored order does
    // not decide the slots: discard comes first here but lands in slot 1, behind time.
    profile->chosen_totems = {0, 3, 2};
    ZorvatineShop& shop = MakeShop();
    shop.Show();
    // Totems come back in the order time, shuffle, discard, explosion, bomb: slot 2 first.
    EXPECT_EQ(shop.GetSlot(2).GetGoods(), kTime);
    EXPECT_EQ(shop.GetSlot(1).GetGoods(), kDiscard);
    EXPECT_EQ(shop.GetSlot(0).GetGoods(), kBomb);
    int icons[3];
    for (size_t s = 0; s < 3; ++s) {
        icons[s] = Icon(shop.GetSlot(s).GetIcon());
        EXPECT_FLOAT_EQ(shop.GetSlot(s).GetIcon()->GetColor().a, 1.0f) << "placed at once";
    }
    EXPECT_EQ(icons[0], 2);
    EXPECT_EQ(icons[1], 0);
    EXPECT_EQ(icons[2], 3);

    // Show fills the slots afresh from the profile: with the totem list emptied, time gives up
    // slot 2 and power-up 2, goods 7, takes it.
    profile->chosen_totems.clear();
    profile->chosen_powerups = {2};
    shop.Hide();
    shop.Show();
    EXPECT_EQ(shop.GetSlot(2).GetGoods(), kColour);
    EXPECT_EQ(shop.GetSlot(2).GetPhase(), 1) << "a power-up flies in from its mark";
}

TEST_F(ShopTest, UnlockIdsNameTheGoodsAndEndInTheLevel) {
    // One id can name several goods: goods_scroll_coins_3 queues scroll and coins, both for level
    // 3. The number at the end is the level, held at 4 at most, so 9 becomes 4. A level that is
    // not above the unlocked one queues nothing.
    struct Case {
        const char* id;
        std::vector<int> queued;
        int pending;
    } cases[] = {{"scroll_2", {kScroll}, 2},
                 {"goods_scroll_coins_3", {kScroll, 2}, 3},
                 {"totem_time_9", {kTime}, 4}, // clamped to the top level
                 {"totem_time", {}, 0},        // no level: logged, ignored
                 {"", {}, 0},
                 {"nothing_2", {}, 0},
                 {"mana_1", {}, 0}}; // mana is unlocked to 1 already
    for (const Case& c : cases) {
        // A fresh shop for each id keeps the queue of the row before out of this row's result.
        DropShop();
        ZorvatineShop& s = Open({{3, {1, 1}}});
        s.UnlockGoods(c.id);
        std::vector<int> queued;
        for (const GoodsItem* goods : s.GetUnlockQueue()) {
            queued.push_back(goods->GetIndex());
            EXPECT_EQ(goods->GetPendingLevel(), c.pending) << c.id;
        }
        EXPECT_EQ(queued, c.queued) << c.id;
    }
}

// An unlock is presented over many frames. The first one starts the giving and writes the new
// pair, the queue empties when the giving is over, the help then opens for goods the player has
// not had before, and closing it gives the buttons back.
TEST_F(ShopTest, AnUnlockedGoodsIsGivenThenItsHelpOpensAndTheButtonsComeBack) {
    ZorvatineShop& shop = Open();
    shop.UnlockGoods("totem_time_2");
    ASSERT_TRUE(shop.HasGoods());
    Frame();
    GoodsItem& goods = shop.GetGoods(kTime);
    EXPECT_TRUE(goods.IsBusy());
    EXPECT_TRUE(goods.IsNewlyUnlocked());
    // An unlock to level 2 raises the bought level to 1 and no further, so the totem is put on
    // sale and the player still has to pay for it.
    EXPECT_EQ(PairOf(kTime), (UpgradePair{2, 1}));
    EXPECT_FALSE(shop.FindChild("back_button")->IsEnabled()) << "the buttons wait for the presentation";
    EXPECT_TRUE(shop.FindChild("totem_time_give")->IsVisible());
    // The cap of 40 frames, 2 s, turns a presentation that does not finish into a failed check
    // below instead of an endless loop.
    for (int frame = 0; frame < 40 && !shop.GetUnlockQueue().empty(); ++frame)
        Frame();
    EXPECT_TRUE(shop.GetUnlockQueue().empty());
    EXPECT_FALSE(shop.FindChild("totem_time_give")->IsVisible());
    EXPECT_TRUE(shop.GetHelpPopup()->IsVisible()) << "a goods new to the player explains itself";
    EXPECT_TRUE(shop.GetHelpPopup()->FindChild("totem_time")->IsVisible());
    HideOnClick(shop.GetHelpPopup()->FindChild("back_to_game"));
    for (int frame = 0; frame < 5; ++frame)
        Frame();
    EXPECT_TRUE(shop.FindChild("back_button")->IsEnabled());
}

TEST_F(ShopTest, NothingMovesBeforeTheShopDialogueWasSeenOrWhileAHintOrADialogueShows) {
    ZorvatineShop& shop = Open();
    shop.UnlockGoods("scroll_2");
    // One pass for each thing that holds the queue: 0 leaves the dialogue unseen, 1 shows a hint
    // and 2 shows a dialogue. The other two conditions are met each time, so a failure names its
    // cause.
    for (int which = 0; which < 3; ++which) {
        profile->seen_dialogs["dialog_shop"] = which != 0;
        flow.shown = which == 1;
        flow.dialog = which == 2;
        Frame();
        EXPECT_FALSE(shop.GetGoods(kScroll).IsBusy()) << which;
    }
    // With nothing in the way the very next frame starts the scroll, which shows that the unlock
    // was kept waiting and not dropped.
    flow.shown = flow.dialog = false;
    Frame();
    EXPECT_TRUE(shop.GetGoods(kScroll).IsBusy());
}

TEST_F(ShopTest, TwoPurchasesCountTheCoinsDownOverTwoSecondsToTheMoneyExactly) {
    profile->money = 1000;
    ZorvatineShop& shop = Open({{kTime, {4, 1}}});
    GUIWindow* coins = shop.FindChild("coins_number");
    EXPECT_EQ(Text(coins), "1000");
    shop.GetGoods(kTime).OnBuy(nullptr); // 200
    shop.GetGoods(kTime).OnBuy(nullptr); // 400
    // The profile is charged in full at once, 1000 - 200 - 400 = 400; what takes time is the
    // number on the screen.
    EXPECT_EQ(profile->money, 400);
    EXPECT_EQ(PairOf(kTime).bought, 3);
    Frame();
    const int first = std::stoi(Text(coins));
    EXPECT_GT(first, 400);
    EXPECT_LT(first, 1000);
    int last = first;
    // With the frame above this makes 39 frames, 1.95 s, just short of the two seconds. The three
    // frames after the loop reach 2.1 s, by when the number must rest at 400.
    for (int frame = 0; frame < 38; ++frame) {
        Frame();
        const int now = std::stoi(Text(coins));
        EXPECT_LE(now, last) << "counts down only";
        EXPECT_GE(now, 400) << "never below the money";
        last = now;
    }
    EXPECT_GT(last, 400) << "still counting before 2 s";
    for (int frame = 0; frame < 3; ++frame)
        Frame();
    EXPECT_EQ(Text(coins), "400") << "the count ends on the money";
}

TEST_F(ShopTest, BuyingWithoutAnOfferSpendsNothing) {
    struct Case {
        UpgradePair pair;
        int money;
    } cases[] = {{{2, 1}, 199}, {{2, 2}, 5000}, {{4, 4}, 5000}, {{0, 0}, 5000}};
    for (const Case& c : cases) {
        profile->money = c.money;
        ZorvatineShop& shop = Open({{kTime, c.pair}});
        // OnBuy is called without the button, which is disabled or hidden in these cases, so the
        // refusal has to come from OnBuy itself.
        shop.GetGoods(kTime).OnBuy(nullptr);
        EXPECT_EQ(profile->money, c.money);
        EXPECT_EQ(PairOf(kTime), c.pair);
        shop.Hide();
    }
}

TEST_F(ShopTest, APurchaseIsInTheProfileFileAtOnce) {
    profile->money = 300;
    ZorvatineShop& shop = Open({{kScroll, {2, 1}}});
    Click(*shop.GetGoods(kScroll).GetBuyWindow());
    ASSERT_EQ(profile->money, 250);
    // The creator gets the folder three parents up from the profile's path: the first step drops
    // the last name and the next two drop folders.
    GameProfileCreator creator(
        (std::filesystem::path(ProfilePath()).parent_path().parent_path().parent_path()).string());
    cProfileManager again(&creator);
    // Selecting makes the stored profile the current one, so the checks below see what the
    // purchase saved and not the test's own object in memory.
    ASSERT_TRUE(again.Select(u"Tester"));
    const Profile* stored = Profile::GetCurrent();
    EXPECT_EQ(stored->money, 250);
    // The profile keeps the scroll's pair in general_upgrades[3], although its goods index is 1.
    // The step from {2, 1} to {2, 2} took 50 of the 300 coins.
    EXPECT_EQ(stored->general_upgrades[3], (UpgradePair{2, 2}));
    EXPECT_TRUE(stored->hint_flags[14]) << "buying the scroll ends its hint";
}

TEST_F(ShopTest, PlayAsksWhileABoughtTotemFitsAnEmptySlot) {
    ZorvatineShop& shop = Open({{kScroll, {2, 2}}, {kTime, {2, 2}}});
    Click(*shop.FindChild("play_button"));
    EXPECT_TRUE(IsMessageBoxOpen());
    EXPECT_EQ(flow.mode, kModeShop);
    GUIWindow* box = User().FindChild("yes_no_box");
    // When the box is not found by its name it is told by its content, a top-level child that
    // holds a window named no. If several match, the last one is taken.
    if (box == nullptr)
        for (GUIWindow* child : User().GetChildren())
            if (child->FindChild("no") != nullptr) box = child;
    ASSERT_NE(box, nullptr);
    // A second of frames gives the box time to finish appearing before its button is clicked.
    for (int frame = 0; frame < 20; ++frame)
        Frame();
    Click(*box->FindChild("no"));
    for (int frame = 0; frame < 5; ++frame)
        Frame();
    EXPECT_FALSE(IsMessageBoxOpen());
    EXPECT_EQ(flow.mode, kModeShop) << "no stays in the shop";

    Click(*shop.FindChild("play_button"));
    for (int frame = 0; frame < 20; ++frame)
        Frame();
    // The pointer from the first question is used again, so this relies on the second question
    // reusing the same window.
    Click(*box->FindChild("yes"));
    EXPECT_EQ(flow.mode, kModeToLevelFade);
    EXPECT_TRUE(shop.IsInputBlocked());
    EXPECT_EQ(shop.GetTransition(), GameForm::kWorking) << "stays on screen under the fade";
    EXPECT_FALSE(shop.AreTooltipsEnabled());
    shop.OnPlay(nullptr);
    EXPECT_EQ(flow.mode, kModeToLevelFade);
}

TEST_F(ShopTest, PlayWithTheTotemsPlacedStartsAtOnce) {
    ZorvatineShop& shop = Open({{kScroll, {2, 2}}, {kTime, {2, 2}}});
    // This fills the one slot that scroll level 2 opens, and without an empty slot there is
    // nothing to ask about.
    ASSERT_TRUE(shop.PutInSlot(kTime, false));
    shop.OnPlay(shop.FindChild("play_button"));
    EXPECT_FALSE(IsMessageBoxOpen());
    EXPECT_EQ(flow.mode, kModeToLevelFade);
}

TEST_F(ShopTest, BackClosesAShownHintFirst) {
    ZorvatineShop& shop = Open();
    // Showing the hint puts the flow into kModeHint. One call of OnBack has to close the hint and
    // still go on to the stage map.
    flow.ShowHint(12, 0, Vector3{});
    ASSERT_EQ(flow.mode, kModeHint);
    shop.OnBack(nullptr);
    EXPECT_FALSE(flow.shown);
    EXPECT_EQ(flow.mode, kModeStageMap);
    EXPECT_TRUE(shop.IsInputBlocked());
    EXPECT_FALSE(shop.AreTooltipsEnabled());
}

TEST_F(ShopTest, TheTutorialPointsAtOneThingAtATime) {
    // The hints form a chain, 14, 12, 17, 13, 16, and a row marks the ones before its own as seen,
    // so the next in line is due. Money matters too: the scroll costs 50 at level 1, so 100 coins
    // bring hint 14, while 10 coins bring none, not even a later hint.
    struct Case {
        const char* what;
        std::vector<std::pair<int, UpgradePair>> levels;
        int money;
        std::vector<size_t> seen; // hint flags set before
        int hint;                 // -1: none
        int mode;
        const char* enabled; // the one buy button left enabled in mode 29, or ""
    } cases[] = {
        {"the scroll first", {{kScroll, {2, 1}}}, 100, {}, 14, kModeShopHint, "scroll_buy"},
        {"an unaffordable scroll holds", {{kScroll, {2, 1}}}, 10, {}, -1, kModeShop, ""},
        {"buy a totem", {{kScroll, {2, 2}}, {kTime, {2, 1}}}, 500, {14}, 12, kModeHint, ""},
        {"help", {{kScroll, {2, 2}}}, 0, {14, 12}, 17, kModeHint, ""},
        {"the totem's buy button",
         {{kScroll, {2, 2}}, {kTime, {2, 1}}},
         500,
         {14, 12, 17},
         13,
         kModeShopHint,
         "totem_time_buy"},
        {"place an unaffordable totem",
         {{kScroll, {2, 2}}, {kTime, {4, 2}}},
         10,
         {14, 12, 17, 13},
         16,
         kModeShopHint,
         ""},
        {"slots full",
         {{kScroll, {2, 2}}, {kTime, {2, 2}}, {kShuffle, {2, 2}}},
         0,
         {14, 12, 17, 13, 16},
         -1,
         kModeShop,
         ""},
    };
    for (const Case& c : cases) {
        DropShop();
        // The rows share one profile and one fake flow, so recorded hints, mode, flags, chosen
        // totems and levels are reset before each row.
        flow = shop_test::FakeFlow();
        profile->hint_flags.assign(Profile::kHints, false);
        for (const size_t flag : c.seen)
            profile->hint_flags[flag] = true;
        profile->money = c.money;
        profile->chosen_totems.clear();
        for (int g = 0; g < ZorvatineShop::kGoodsCount; ++g)
            PairOf(g) = {};
        ZorvatineShop& s = Open(c.levels);
        // After two frames still just one hint is expected, so a second one must not follow
        // straight on the first.
        Frame();
        Frame();
        ASSERT_EQ(flow.hints.size(), c.hint < 0 ? 0u : 1u) << c.what;
        if (c.hint >= 0) {
            EXPECT_EQ(flow.hints[0].number, c.hint) << c.what;
        }
        EXPECT_EQ(flow.mode, c.mode) << c.what;
        EXPECT_GE(profile->money, 0) << c.what;
        // In this mode the player may do just the thing pointed at: leaving is blocked and the
        // other buy buttons are disabled. An empty name in the row matches no button, so the loop
        // then demands that all of them are disabled.
        if (c.mode == kModeShopHint) {
            EXPECT_FALSE(s.FindChild("back_button")->IsEnabled()) << c.what;
            for (int g = 0; g < ZorvatineShop::kGoodsCount; ++g) {
                GUIWindow* buy = s.GetGoods(g).GetBuyWindow();
                EXPECT_EQ(buy->IsEnabled(), buy->GetName() == c.enabled) << c.what << " " << buy->GetName();
            }
        }
        if (c.hint == 16) {
            // The pointer holds on the totem; clicking its picture ends the hint.
            GoodsItem& time = s.GetGoods(kTime);
            // At {4, 2} the next level costs 400 and the player has 10, so the call must end the
            // hint without spending or buying.
            time.OnBuy(nullptr);
            EXPECT_EQ(profile->money, 10) << "the pointer's target buys nothing unaffordable";
            EXPECT_EQ(flow.mode, kModeShop) << "its click closed the hint";
            EXPECT_TRUE(s.FindChild("back_button")->IsEnabled());
        }
    }
}

TEST_F(ShopTest, HintTwentySixPointsAtTheLastOpenSlotWhenMoreTotemsAreOwnedThanFit) {
    // With the other flags set, 26 is the one hint that can still come. Time and shuffle are both
    // owned, but scroll level 2 opens a single slot and time fills it, so shuffle has no place and
    // the hint points at slot 0.
    profile->hint_flags.assign(Profile::kHints, true);
    profile->hint_flags[26] = false;
    profile->chosen_totems = {3};
    ZorvatineShop& shop = Open({{kScroll, {2, 2}}, {kTime, {2, 2}}, {kShuffle, {2, 2}}});
    Frame();
    ASSERT_EQ(flow.hints.size(), 1u);
    EXPECT_EQ(flow.hints[0].number, 26);
    const Vector3 slot = ModelPosition(shop.GetSlot(0).GetIcon());
    EXPECT_FLOAT_EQ(flow.hints[0].target.x, slot.x);
    EXPECT_FLOAT_EQ(flow.hints[0].target.y, slot.y);
}

TEST_F(ShopTest, HelpShowsOneGoodsPictureAndItsTextsAndNothingForAnEmptyType) {
    ZorvatineShop& shop = Open();
    ShopHelp& help = *shop.GetHelpPopup();
    EXPECT_EQ(help.GetName(), "shop_help");
    EXPECT_EQ(help.GetGoodsWindows().size(), 13u);
    // Joins the names of the visible pictures, each followed by a space, so one comparison shows
    // that the right picture is up and that no other is.
    auto shown = [&] {
        std::string names;
        for (GUIWindow* window : help.GetGoodsWindows())
            if (window->IsVisible()) names += window->GetName() + " ";
        return names;
    };
    shop.ShowGoodsHelp("scroll");
    EXPECT_TRUE(help.IsVisible());
    EXPECT_EQ(shown(), "scroll ");
    EXPECT_EQ(Text(help.FindChild("title_text")), "Scroll");
    EXPECT_EQ(Text(help.FindChild("text")), "Opens slots for totems and power-ups.");
    EXPECT_EQ(User().GetChildren().back(), &help) << "moved last";
    // Asked for while the first help is still open, so the scroll's picture has to go when the
    // crystals' one comes.
    shop.ShowGoodsHelp("crystals");
    EXPECT_EQ(shown(), "crystals ");
    EXPECT_EQ(Text(help.FindChild("title_text")), "Crystals");
    HideOnClick(help.FindChild("back_to_game"));
    for (int frame = 0; frame < 5; ++frame)
        Frame();
    EXPECT_FALSE(help.IsVisible());

    // With an empty goods_type Show must do nothing: the popup stays hidden and the focus stays
    // with the window that had it.
    GUIWindow* focus = User().GetActiveChild();
    help.SetProperty("goods_type", "");
    help.Show();
    EXPECT_FALSE(help.IsVisible());
    EXPECT_EQ(User().GetActiveChild(), focus);
}

TEST_F(ShopTest, TooltipsHangTheTextAboveTheSlotsAndHideWhenTheShopIsLeft) {
    // Totem 3 is put back in slot 0 as the shop opens, which makes that slot's remove button
    // visible and gives the tooltip a place to show.
    profile->chosen_totems = {3};
    ZorvatineShop& shop = Open({{kScroll, {2, 2}}, {kTime, {2, 2}}});
    GameForm& tip = *shop.GetTooltipForm();
    GUIWindow& remove = *shop.GetSlot(0).GetRemoveButton();
    ASSERT_TRUE(remove.IsVisible());
    const Vector3 centre = remove.GetVisual().GetModel()->bounds.GetCenter();
    for (int frame = 0; frame < 15; ++frame)
        MouseFrame(centre, false);
    EXPECT_TRUE(tip.IsVisible());
    GUIWindow& text = *tip.FindChild("shop_popup_text");
    EXPECT_EQ(text.GetProperty("text_id"), "totem_delete_popup");
    EXPECT_EQ(User().GetChildren().back(), &tip) << "moved last";
    // The tooltip must go within the call itself, as no frame runs before the check.
    shop.OnBack(nullptr);
    EXPECT_FALSE(tip.IsVisible());
}

} // namespace
