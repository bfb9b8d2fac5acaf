// A whole game replayed from the generator's start: any change to the order
// of the board's random draws, its rules or its timing shows up as a
// different hash after some move.
#include "board/Cell.h"
#include "board/CellManager.h"
#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/Connection.h"
#include "board/LinkManager.h"
#include "board/Selector.h"
#include "board/support/FakeBoardHost.h"
#include "board/support/PlayBoard.h"
#include "core/Random.h"
#include "core/Singletone.h"
#include "platform/InputDevice.h"
#include "platform/headless/HeadlessInput.h"
#include "render/RenderManagerTestSupport.h"
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace {

using board_test::FakeBoardHost;
using board_test::PlayBoard;
namespace dik = platform::dik;

// Both recorded lists have exactly this many entries, one for each move, so a new value here needs
// both lists recorded again.
constexpr int kMoves = 300;

// 9 x 9 cells with two blocked ones in the middle.
constexpr const char* kLevel = "grid\n"
                               ".........\n"
                               ".........\n"
                               ".........\n"
                               "....#....\n"
                               "...#.....\n"
                               ".........\n"
                               ".........\n"
                               ".........\n"
                               ".........\n"
                               "end\n";

// 64-bit FNV-1a.
class Hash {
public:
    // Mixes in the eight bytes of the value, lowest first, by shifting rather than by reading
    // memory, so the byte order of the machine does not matter. A zero byte leaves the XOR
    // unchanged but still multiplies, so the number and order of values added count as well:
    // adding 0 is not the same as adding nothing.
    void Add(uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            m_hash ^= (value >> (8 * byte)) & 0xFFu;
            m_hash *= 0x100000001B3ull;
        }
    }
    // Hashes the exact bits of the float, so the smallest rounding difference changes the result,
    // and 0.0 and -0.0 count as different. The bits are copied with memcpy because reading a float
    // through an integer pointer is undefined in C++.
    void Add(float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Add(static_cast<uint64_t>(bits));
    }
    // Has its own name because a plain int passed to Add would fit the uint64_t and the float
    // overload equally well and not compile. Negative values wrap, so -1 goes in as 64 one bits.
    void AddSigned(int64_t value) { Add(static_cast<uint64_t>(value)); }
    [[nodiscard]] uint64_t Get() const { return m_hash; }

private:
    uint64_t m_hash = 0xCBF29CE484222325ull;
};

// Adds the four numbers in a fixed order; reordering them would change the hashes even for an
// identical game.
void AddCounter(Hash& hash, const ChipCounter& counter) {
    for (const int32_t value : {counter.onBoard, counter.created, counter.limit, counter.bonus})
        hash.AddSigned(value);
}

// Reduces the state after a move to one number: the cells in their stored order, the four chip
// counters, the size of the free list, the totals reported to the host and the number of random
// draws. Cell positions are not added, since the order of the cells already stands for them.
// Adding, dropping or reordering any part makes both recorded lists useless.
uint64_t BoardHash(const FakeBoardHost& host) {
    Hash hash;
    for (const auto& cell : CellManager::Instance()->cells) {
        const Chip* chip = cell->chip;
        if (chip == nullptr) {
            // An empty cell still adds a value, so the same chips with the gap in another place
            // give another hash.
            hash.AddSigned(-1);
            continue;
        }
        for (const int32_t item : chip->items)
            hash.AddSigned(item);
        hash.AddSigned(chip->GetStateType());
        hash.Add(static_cast<uint64_t>(chip->marked));
    }
    const ChipManager& chips = *ChipManager::Instance();
    for (const ChipCounter* counter :
         {&chips.stoneCounter, &chips.iceCounter, &chips.toughCounter, &chips.keyCounter})
        AddCounter(hash, *counter);
    // Only the number of free chips counts, not which ones they are, so the hash holds no
    // addresses that could differ between runs.
    hash.Add(static_cast<uint64_t>(chips.freeList.size()));
    // The reports are summed again from the start at each call, so these are totals for the whole
    // game so far. A wrong score at move 10 therefore goes on changing the hashes of later moves
    // unless something cancels it.
    int64_t score = 0;
    float mana = 0.0f;
    uint64_t keys = 0;
    for (const FakeBoardHost::Report& report : host.reports) {
        // Each score is cut to a whole number before it is added, so two reports of 1.5 would
        // count as 2, not 3.
        if (report.what == "score") score += static_cast<int64_t>(report.value);
        // The mana is summed as floats in the order of the reports, so even a different order can
        // show through rounding.
        if (report.what == "mana") mana += report.value;
        if (report.what == "key") ++keys;
    }
    hash.AddSigned(score);
    hash.Add(mana);
    hash.Add(keys);
    // An extra or missing draw shows here at the move where it happens, even when the board still
    // looks the same and would only drift apart later.
    hash.Add(Random::GetDrawCount());
    return hash.Get();
}

struct GameResult {
    // One hash per move, so the index is the number of the move, as in the recorded lists.
    std::vector<uint64_t> hashes;
    int reshuffles = 0; // boards without moves
    // Hinted swaps that were clicked; whether the board accepted them is not checked.
    int swaps = 0;
    int spells = 0; // spells that ran to their end
};

// A spell cast in place of a move: the totem at its level, the cells
// clicked, then its god held a fixed number of frames in each phase.
struct SpellCast {
    // The move this cast replaces, counted from 0.
    int move;
    // Used both as the index into the host's totem levels and as the number in the name of the
    // god's form, so spell 3 waits for "god_3".
    int spell;
    int32_t level;
    // Clicked in this order through PlayBoard::CellAt. An empty list casts without any click. With
    // nine cells to a row, 40 is row 4, column 4, the centre of the board, and 13 is row 1, column
    // 4.
    std::vector<size_t> cells;
};

// Every spell once, clear of the moves with debug keys and the board without moves.
const std::vector<SpellCast> kSpellCasts = {
    {20, 0, 2, {40}}, {70, 1, 3, {40}}, {100, 2, 4, {40}}, {160, 3, 4, {40, 13}}, {230, 4, 3, {}},
};
// At 60 frames a second this is 0.2 s for each phase. Another value shifts the timing of the
// spells, and with it the recorded hashes from move 20 on.
constexpr int kPhaseFrames = 12;

// The program without a data pack, so no particle system draws.
class GoldenGameTest : public render_test::RenderManagerTest {
protected:
    // Sets up everything a game depends on, plays it and takes it all down again, so that a second
    // call in the same process starts from the same state. The numbers given to the host are part
    // of the recorded game: changing one of them can change the hashes without any change to the
    // rules.
    GameResult Play(const std::vector<SpellCast>& casts = {}) {
        StartWindowed(1024, 768);
        // Without this the second game would go on drawing where the first one stopped and could
        // not repeat its hashes.
        Random::Reset();
        FakeBoardHost host;
        // A fixed step keeps the game independent of the speed of the machine. The swap time of
        // 0.2 s below, for example, spans 12 of these frames.
        host.frameTime = 1.0f / 60.0f;
        host.tuning.level_position = {512.0f, 384.0f};
        host.tuning.chip_speed = 600.0f;
        host.tuning.chip_acceleration = 1200.0f;
        host.tuning.chip_swap_time = 0.2f;
        host.tuning.hint_time = 2.0f;
        host.tuning.chain_reaction_time = 0.5f;
        host.tuning.lightning_time = 0.3f;
        host.stage = {8, 6, 6, 5};
        host.powerUpLevels = {4, 4, 4};
        host.upgradeValues = {80.0f, 160.0f, 120.0f};
        host.testProfile = true;
        host.keysNeeded = 8;
        host.upgradeLists = {{0.0f, 0.0f, 60.0f, 90.0f, 120.0f}, {}, {0.0f, 0.0f, 60.0f, 90.0f, 120.0f}};
        // The host is a local whose address is handed over here, so it has to be forgotten before
        // this method returns.
        BoardHost::Register(&host);
        GameResult result = PlayGame(host, casts);
        // The singletons go while the host is still registered and alive. Destroying them is also
        // what gives the next game a new board instead of the one left by this game.
        SingletoneBase::DestroyAll();
        BoardHost::Forget(&host);
        // Keys and mouse state left from the last clicks would otherwise be carried into the next
        // game.
        platform::headless::ResetInput();
        return result;
    }

    // Kinds (row + 2 column) mod 5 leave neither a run nor a move.
    static void ArrangeWithoutMoves() {
        // The cells are taken as rows of nine, so i / 9 is the row and i % 9 the column. Row 0
        // gets 0, 2, 4, 1, 3, 0, 2, 4, 1 and row 1 starts at 1. Equal kinds in one row or column
        // are thus always five cells apart, too far for one swap to bring them together.
        const auto& cells = CellManager::Instance()->cells;
        for (size_t i = 0; i < cells.size(); ++i) {
            Chip* chip = cells[i]->chip;
            // A cell without a chip is passed over but keeps its index, so the pattern goes on
            // unbroken behind the gap.
            if (chip == nullptr) continue;
            // Only the kind is replaced; the chip's other item values stay as the game left them.
            chip->SetItemValue(Chip::kKind, static_cast<int32_t>((i / 9 + 2 * (i % 9)) % 5));
            chip->Refresh();
        }
    }

    // Plays one spell from selection to end without waiting for the god's own animation, which the
    // fake host does not run by itself here: the phases are entered by hand. The form must exist
    // once the cells are clicked, because the result of FindForm is used without a check.
    static void Cast(PlayBoard& play, FakeBoardHost& host, const SpellCast& cast) {
        // The level is set before the spell is selected, so the frame that follows sees both
        // together.
        host.totemLevels[static_cast<size_t>(cast.spell)] = cast.level;
        host.selectedSpell = cast.spell;
        play.Frame();
        for (const size_t cell : cast.cells)
            play.Click(PlayBoard::CellAt(cell));
        FakeBoardHost::Form& god = *host.FindForm("god_" + std::to_string(cast.spell));
        // The frames come before the change of phase. The god thus gets 12 frames as it appeared,
        // 12 in kWorking and 12 in kDisappear, and enters kHidden last.
        for (const int32_t phase : {BoardForm::kWorking, BoardForm::kDisappear, BoardForm::kHidden}) {
            play.Frames(kPhaseFrames);
            FakeBoardHost::Enter(god, phase);
        }
        // Gives the board one frame to notice the hidden god before the caller compares the totem
        // count.
        play.Frame();
    }

    // Plays kMoves moves and hashes the board after each. A move is a spell from the list, one of
    // the fixed events at moves 40, 120, 200 and 250, or the swap the hint proposes, tried in that
    // order. Since the moves come from the hint, an early difference in the board also changes
    // which swaps follow, so only the first differing hash points at the cause.
    static GameResult PlayGame(FakeBoardHost& host, const std::vector<SpellCast>& casts) {
        PlayBoard play;
        play.Build(kLevel);
        Selector& selector = *Selector::Instance();
        play.FillByRefill();
        selector.ResetForLevel();
        GameResult result;
        // The chips have to be at rest before move 0, or the first click would meet a board still
        // filling.
        EXPECT_TRUE(play.Settle());
        for (int move = 0; move < kMoves; ++move) {
            // Finds the first cast listed for this move, so a second one with the same number
            // would be ignored. Without casts the search gives end() and the other branches
            // decide.
            const auto cast = std::find_if(casts.begin(), casts.end(), [&](const SpellCast& c) { return c.move == move; });
            if (cast != casts.end()) {
                // The host's count runs through the whole game, so only its growth during this
                // cast is added. A spell that does not reach its end adds nothing, which the test
                // sees in the total.
                const int unchecked = host.uncheckedTotems;
                Cast(play, host, *cast);
                result.spells += host.uncheckedTotems - unchecked;
            } else if (move == 40) {
                // Moves 40, 120 and 200 tap a key in place of a swap, so whatever the key does to
                // the board or the generator goes into the hashes from there on.
                play.Tap(dik::Z);
            } else if (move == 120) {
                play.Tap(dik::X);
            } else if (move == 200) {
                play.Tap(dik::C);
            } else if (move == 250) {
                // Brings about a board without moves at a known point instead of hoping that play
                // leads to one. No swap is made in this move; Settle below runs the board's answer
                // to it.
                ArrangeWithoutMoves();
            } else if (!LinkManager::Instance()->FindMove()) {
                // The hint is read only after FindMove returned false. When it returns true, no
                // chip is clicked, but the move still settles and gets its hash, so the list keeps
                // its length.
                const Connection& hint = *LinkManager::Instance()->hintConnection;
                // Clicking the two ends of the connection one after the other asks for their swap.
                play.Click(*hint.GetCell(0));
                play.Click(*hint.GetCell(1));
                ++result.swaps;
            }
            // A pick left over (a hinted chip that cannot be picked) is let go.
            if (selector.selectedItem.selectedCell != nullptr)
                play.Click(*selector.selectedItem.selectedCell, 1);
            // Hashing waits until the board is at rest, so the hash does not catch chips in the
            // middle of a fall. A failure here is reported with its move and the game goes on,
            // which keeps the list complete.
            EXPECT_TRUE(play.Settle()) << "move " << move;
            if (!host.forms.empty()) {
                // The form's count of shows already covers the whole game, so it replaces the
                // result instead of being added to it.
                result.reshuffles = host.forms[0]->shows;
                host.forms[0]->visible = false; // the text has had its time
            }
            // Runs once in each pass, whichever branch was taken, so entry n belongs to move n.
            result.hashes.push_back(BoardHash(host));
        }
        return result;
    }
};

// After each move; a change that alters the game prints its new list.
constexpr std::array<uint64_t, kMoves> kGolden = {
    0x2edfee43d3d70935ull, 0x98af05ddf46881d5ull, 0x9cfd21592b4f2536ull, 0xfcfa9eeb8c074018ull,
    0x343f263c734d212bull, 0xf19eff501c63f673ull, 0xb3a4e52d8ec820f6ull, 0x37cce81fbed747d1ull,
    0x80be59e4b684ab61ull, 0x0664f952adccf92cull, 0xeccb56415a1995e6ull, 0xb62a512a70d9d9b0ull,
    0x3a3d162ed8ea6963ull, 0x0198b0fead0cf10bull, 0xe686fa641ed212d9ull, 0xb15875743fb92ea1ull,
    0x39f849bbfb392fc7ull, 0x588922aa83d87587ull, 0xb3e20f230d90850eull, 0x9c1f1573b0cb5af4ull,
    0x71ca8efc84af4d6bull, 0xec90888bdae22c13ull, 0x6d86180fcb553c7eull, 0x39f13833c9951267ull,
    0x56bb3fbe88b8cd9aull, 0x081f858c0f07acb4ull, 0xc14b094860fea8d1ull, 0xea7f7830e515c03cull,
    0x1c513c0bdbfa4d4full, 0xa071f5e730dfe781ull, 0xd71f4d67579402b7ull, 0x389265d6802abf97ull,
    0xdae0dd59ed43d28aull, 0x206dc2404d8b1efbull, 0x5a8401414cee0589ull, 0x18b48774f6b82c09ull,
    0x4e1b63211638f3c2ull, 0x1ba08e81c20a31b1ull, 0x6d26c0196ffb6a15ull, 0xb9d81e3b09e4af99ull,
    0xdbeaff900a5a2fc5ull, 0x8a96195df5d27cefull, 0x177154c87f3e56a7ull, 0xea37a5fbe31b56e9ull,
    0xae982b9f0838f009ull, 0x203ad8f6f1bae0f0ull, 0x5cc75c5c2f03125eull, 0x2ddfb0291299b942ull,
    0x09a9dfdfb30a4758ull, 0x089bb241a096dff9ull, 0x2d053ed4248d44c5ull, 0x17f370f462edb1beull,
    0x50ba4842f2a344c2ull, 0x0875fee13776a916ull, 0x9addc63fa4f1e9d5ull, 0x13cb5ea430e10557ull,
    0x3c48758895f6a90eull, 0xe8b67fc4bd5914f7ull, 0xea22f10c81eaaec7ull, 0x7250412390dbda74ull,
    0x5e7ce2c4d5dd7771ull, 0x7c178d4722b6e5bdull, 0x3e6d178226e5e855ull, 0xbb7880bd3d5a729eull,
    0xb31edabf05b70165ull, 0xadd93f4a2676c23aull, 0x9badfdaef0353da4ull, 0xedcb5a16634058cfull,
    0xac7dd08797a7abb1ull, 0xb7530dcaeeb8e629ull, 0x2e5df647c61336caull, 0x78212881fd453824ull,
    0xed8b1352356bb7aaull, 0xb3c993d2f56509dfull, 0x7dba98eaf311b4feull, 0x44f5001ae7b1fb9dull,
    0x15f3bf9570d56a37ull, 0xd36c2cadddc1991dull, 0xf7daf2243ba0d994ull, 0xd6d67cecc06ae2f7ull,
    0x0987f7b47f3c9bccull, 0xaf6d29b70f97c251ull, 0xf56e24ce9a82021bull, 0x14da17e815e881ebull,
    0xf8889b6857e18e19ull, 0x1dcc275a3413552dull, 0x85d413e7b30e80e6ull, 0x2ec6c714c814716full,
    0xc56cbc5b9700a573ull, 0xca66766c1a374eadull, 0x2934304c1a935db6ull, 0xccded5047fa254e4ull,
    0x47885b1618eb980bull, 0x6faaea20a45507a6ull, 0x9cb66d0fbb78b1a8ull, 0xdb50984023133e1full,
    0xa1202fd695916bd3ull, 0x923acb6df5850caaull, 0x7e54404fac0e41b7ull, 0xbf7bafb8d6216b25ull,
    0xb369e8533ccb0593ull, 0xd85b9c28b9b595a1ull, 0xbdfbb878bd69bba2ull, 0x428b7ef6ad30d777ull,
    0xbf771b326798aa3aull, 0x5879751cdc7e8b52ull, 0x43290ef7456e3da4ull, 0xb8a6dcee0726a555ull,
    0xb39c6cc043c3c349ull, 0xf3f00b2b32fb6a6eull, 0xb841c977f314fad0ull, 0x773e1f37f588833full,
    0x86e0db9b552264e9ull, 0x7e78ede98e601a6cull, 0xf2131f7a1edbe0a1ull, 0x247c390857606da4ull,
    0x744b1478ae3dea71ull, 0xf5222d8874486e7aull, 0x8bfa8d401f98329eull, 0xc6cdb40409904bf2ull,
    0x7186036ff4d8369eull, 0xc7a6882fbc394714ull, 0xe930397e28a66567ull, 0x5065734c66f10082ull,
    0x7ce04616430c8612ull, 0x62ec7559885cd39eull, 0xe536062e3c6e57beull, 0x2887d982778356b4ull,
    0x54d9e31a6c7f68d7ull, 0x7136d8bd92f96761ull, 0xe10de43d4f491c40ull, 0xc7322256687958a4ull,
    0x46a7bf29ec9366a4ull, 0xad355e60a5309161ull, 0x07724166150ab146ull, 0xd8c86791501d466dull,
    0x26cee2f7455e9ff8ull, 0xaa01fc101c2caf84ull, 0x7ff402a3be96f5faull, 0xc968f002e32b3f88ull,
    0xc0c8f86e19885a64ull, 0x7f7f9eb10993d9b4ull, 0x7240c7584a97fffdull, 0xd169e257b936002bull,
    0xd5660de04188af40ull, 0xe574f6de1a5cd680ull, 0x34fc7326c7bd6fecull, 0xde89a29006c352d5ull,
    0xe3b6f59bf17db3d1ull, 0x5d6c5692a45dbd24ull, 0xbdee990adb4cd3c6ull, 0x0f676a9b3c33569aull,
    0xe4b1378f3bdcbee6ull, 0xaffabaa051c4bbdfull, 0x30942b72a89764c3ull, 0x61a7f5c5fe53f9f5ull,
    0x0ace52b6de12d5f2ull, 0xab6839c35106c981ull, 0xa30dd0bc3e9629aaull, 0xb4d7d268ce72d644ull,
    0xc1244695f2d2dfd9ull, 0xa21288f0bfa76eedull, 0x1817babfd67a33b8ull, 0x59e035afcc8fac14ull,
    0x170c82806d33b167ull, 0xbbf93c0c6d00ce14ull, 0xfa7e3f5d65f8d452ull, 0x928776b915401f67ull,
    0x879680c0a3f3a445ull, 0x47b2fb7e18a0b71full, 0xeb70db1024fe2fbaull, 0xfe8d67be45537881ull,
    0xa2ffffa66d67d88dull, 0xc73b2a0600b99d0eull, 0xa7b0dcd6ce730a19ull, 0x6553e2d130d512e5ull,
    0xdd44906576512923ull, 0xe76b95f1d15553abull, 0x42b8dabadb5ae199ull, 0xb68e8f45ea33dee7ull,
    0x100f880d0b113a7bull, 0xdd4ce6c745093bc7ull, 0x40c13827dbf7965full, 0xc983bb6b30745b41ull,
    0x1333baa3eab9e6e0ull, 0xe7f4047f6c70e8d8ull, 0xda0cad107452dfaeull, 0x75ab87cb89f10ad5ull,
    0x966c6daf841a40e3ull, 0x1d3c6f664a643470ull, 0x60614f771a33f246ull, 0x0b15c6d519cd0abfull,
    0x1b396ae40cbcd92full, 0x15a1ea78cc8f44ccull, 0x17b9f99fdfbdd074ull, 0x62cb3999e3f3d735ull,
    0x16a5142b2263700aull, 0x348abb82bbb86a18ull, 0x289aee4a43e9c32full, 0xcded224d6418db54ull,
    0x177efa1e2f1dc258ull, 0x3090e1f746438c7eull, 0xcc057ff769f9f0eaull, 0x7138d1c74545fc5full,
    0xcfb93839b67826a2ull, 0xfa1714b7b683613dull, 0xa2773cb6e392c745ull, 0xf213933630f17ab3ull,
    0xcc7755551cbe766eull, 0xdbec175304faa27eull, 0x76db18daa871a4e5ull, 0x6e9ade4f3cd5dc42ull,
    0x037367a4a2b0bb22ull, 0x5c9e23a8c0ddf570ull, 0x8d6048f8e275f49bull, 0xde84ccf8f744581dull,
    0x9d01b44054d7bf1dull, 0x3dae4e0c0eb40965ull, 0x7e62530b2a20d5c3ull, 0x1c1b9825b97b67d9ull,
    0xc4ad2c3b045ccc9cull, 0xb6d1a10d2349b198ull, 0x2add4a0452e5abbdull, 0xec71e4fbd7f09186ull,
    0x1efaf836c0bb1b12ull, 0xf16d1626b28a6e04ull, 0xd663c4d9578b4094ull, 0x389b043a5e950a16ull,
    0xbe5f862fdf3df673ull, 0xbd7aeb2576e4c3e0ull, 0x32de84042e76eb48ull, 0xfd54a976e00210dcull,
    0x59dae4ed29e3ad50ull, 0x198500a32b341a33ull, 0x07a51840372c7277ull, 0xc5f3c5bd0e5839b3ull,
    0x4a00ae4f1e12a29eull, 0x863fa5c6a73c006eull, 0x9b7258459a24f3e6ull, 0xaeb7d944d7fdadd6ull,
    0x3f57c42f6aa31100ull, 0x27e99f7ae0a926a4ull, 0x9191763414eec755ull, 0x0a495092f62619aaull,
    0x566b5ae2889506faull, 0x5d96ae77c7e4b84cull, 0x5256d25b1fcaf837ull, 0xe348bc956be9eb23ull,
    0x942ca7e5c403031cull, 0x813b0c421b34f7b3ull, 0x4df41158e23a358full, 0x1c10771dd857e11bull,
    0x028b5b5e22671e6aull, 0x1ee8a875642ff152ull, 0x16e3fc1cb753c571ull, 0x4d0380a245561e0cull,
    0x338783b659366622ull, 0xf0c754528fbd11efull, 0xb8aeba6c315d790dull, 0x03f1fb363e9f2241ull,
    0x518de3548d9fa856ull, 0x63d4703de886a1c2ull, 0x17e3e77744e94de3ull, 0xd39fa82688348008ull,
    0xa2a24b6d85917cdfull, 0xc088defc2f8153caull, 0x934bb69bece22bb0ull, 0x3bca3f1a24d475ebull,
    0x9123ea571046b578ull, 0x35ac09eb7f80a343ull, 0x61c432b6a69f5d29ull, 0x0cce67e131940803ull,
    0x388fecb9ae3f8ebcull, 0xbf9aaf2ef9e4c141ull, 0x08b36ea7a833c476ull, 0x550e04df1d98203eull,
    0x14cbdde082a5b542ull, 0xb30757b4f0ab8160ull, 0xc60176f67b1c1ef3ull, 0x0db772f6c7c65a63ull,
    0xd86234440c0fc8faull, 0xf5c1d8832886667bull, 0x879ecd1c8a8dce3cull, 0xbb16f26d6ac0dd86ull,
    0x58f918e2637474f7ull, 0x03b1e4b1e1690a9bull, 0x8ed09ffb7f642d1dull, 0x5c1e78df797ce0b6ull,
    0x2d9753858ef46e64ull, 0x79f22cc7cddb4523ull, 0x541aff00ee739617ull, 0x6298d8267b349d42ull,
    0x938cbc14e462ce35ull, 0x9446ae7eb0c24303ull, 0x601f3220bbb4abfdull, 0xf02ae758f4388eebull,
    0x0d6d30be5a16874dull, 0xd97ce776e2f6d12dull, 0x8b43a6d6e6d03e4cull, 0xf30f49a8869c4ee4ull,
};

// The same game with every spell cast once.
constexpr std::array<uint64_t, kMoves> kSpellsGolden = {
    0x2edfee43d3d70935ull, 0x98af05ddf46881d5ull, 0x9cfd21592b4f2536ull, 0xfcfa9eeb8c074018ull,
    0x343f263c734d212bull, 0xf19eff501c63f673ull, 0xb3a4e52d8ec820f6ull, 0x37cce81fbed747d1ull,
    0x80be59e4b684ab61ull, 0x0664f952adccf92cull, 0xeccb56415a1995e6ull, 0xb62a512a70d9d9b0ull,
    0x3a3d162ed8ea6963ull, 0x0198b0fead0cf10bull, 0xe686fa641ed212d9ull, 0xb15875743fb92ea1ull,
    0x39f849bbfb392fc7ull, 0x588922aa83d87587ull, 0xb3e20f230d90850eull, 0x9c1f1573b0cb5af4ull,
    0x18cf5b114e142111ull, 0x08897fc2d978eba2ull, 0x332aa7ffc34501eeull, 0x065d1814c6b50d2cull,
    0x61bbca824410ff05ull, 0x5d8043fe2b89a656ull, 0x9c8adb509f91d5deull, 0x1182f6de2822bbc4ull,
    0xa5e135e4b24a0bbdull, 0x3c8806bd8faf6a54ull, 0xa02c1151945f4439ull, 0x20677eda5055a5eaull,
    0xb09331e2795af5d4ull, 0x2f3d1b731474e207ull, 0x5f252d212beb5cafull, 0xe19afe7467fc6821ull,
    0x2b491d4c00cecf7cull, 0x067609ccc7637ea1ull, 0x86d432d9d614f36full, 0xcbfa264d604309c6ull,
    0x1d809d5b2164485eull, 0xe8d9841a4326ce37ull, 0x43bfb43a947a3252ull, 0x71ee2dd0404abfa9ull,
    0x32f4e4deafcf9eddull, 0x9bdaac2c9de0f84aull, 0x399bbbe1a7a9c75full, 0x511ba5e416b460dfull,
    0xa64d1594edd6d418ull, 0xe3bb3f220ae09371ull, 0x8dd6f237446a938bull, 0xf62fb9e3be87b269ull,
    0xec6a7de36b7bc19eull, 0x2324b4189e313deaull, 0x6eb5942fa0791afaull, 0xae697daa1ed73bd2ull,
    0x3a39ee4de6a64be9ull, 0x34e7bf465ce36b31ull, 0xa4fc0592a8a79390ull, 0xfac98d9aef6194bbull,
    0xadd673236d2d1514ull, 0xfdfddf8c53388b20ull, 0xa1a7a563f3b92080ull, 0xa6928f07528c7d59ull,
    0x095c4536378004a5ull, 0xa6dcd7126cf970dcull, 0xabfa7adc9578f5f2ull, 0x4bfc5b7640386517ull,
    0xb49637985e8e8743ull, 0xff09aa3261d3ad60ull, 0xf90174f4a7c4fa01ull, 0x83887cff16c0de5eull,
    0x4192b5948665dd2aull, 0x19e8637ea7dc42a2ull, 0x42ee77ad20e2e555ull, 0x265ea10beacba56bull,
    0x1700a035cae0732eull, 0x5cb018705f8e4413ull, 0x9919411009d06c05ull, 0x352f52fd0a4972c4ull,
    0x02f5e71aa7a078ecull, 0xbba78787d58565f6ull, 0xd5c3870da95b58acull, 0x8fdd0b570244b8e2ull,
    0x1e79bfc9a4ade67dull, 0xf1b2eace4220b89bull, 0xd0101b30d973d883ull, 0xe8335304641e1e5bull,
    0xdb23866009a63ceeull, 0x3fd4fae836901ef5ull, 0x33bf765f71cdf986ull, 0xb27e1add941963a3ull,
    0x687ed7588b3d00f7ull, 0xd41a8d657ec0449bull, 0x3ec101f724e66d1full, 0xb325c1ad62df47baull,
    0x8f8a2fdc90a8ce54ull, 0x6fa968e9301687f8ull, 0x0932927570cf4974ull, 0x6e1baff747a16548ull,
    0x366da4a2dd5e1bdeull, 0x4e7df37375d018e2ull, 0x2ae878510348e843ull, 0x9bd53e6785d16292ull,
    0x8158471c6a488c25ull, 0x5150b55a62ab5c38ull, 0x586ec3cdafce3185ull, 0x30e586217b560d52ull,
    0xdca655cffc067238ull, 0x7ae58f9d815a10abull, 0x365f6a7618d6acceull, 0xed0bf8b768dc1735ull,
    0x56b5ad38dfaf8beaull, 0x1cdd30a821084bdcull, 0x09faed722a0d2514ull, 0x90cc49d0f34587fcull,
    0xe01b7239eaf72989ull, 0xf9ac6a5d135f8a9aull, 0xcd218adef762f202ull, 0x3122b450be61e3c6ull,
    0xbb26ee8e53b0ebe3ull, 0x04c5541ffbd59effull, 0x09ad171d800e593cull, 0x0dcd3a253c825e9cull,
    0xbfc46ba117e920c0ull, 0xaf973ff5f66bd2a9ull, 0x893c904a9c36a140ull, 0x6dcdfb17beb121e7ull,
    0x305a9f0d1bc8995full, 0xef138fc2333ba7dbull, 0xa58dfebd6ca660fdull, 0xb1a7e7525bf4742eull,
    0xdc73aaf30d153260ull, 0x59a261998c2d9ac1ull, 0x171793f816f3ed93ull, 0x8c9793ef9b27b9acull,
    0xd04fa68af27e9838ull, 0xfdbc40a6e9085fefull, 0x25040efda99f7141ull, 0x0ce078558177c155ull,
    0x690bc1352aa9bf4cull, 0x8c0236a9b5bd9940ull, 0x90568c80dc3f3f1bull, 0x9b0fde2e76645980ull,
    0x9569a7ffdae94e0cull, 0x6a8a0f7d04ed1511ull, 0x45c2f197443580b7ull, 0x6c9486e317883d32ull,
    0xe7a6e7324cd8d29cull, 0xb663bdb30a1324cfull, 0xaff624ba073a3269ull, 0x3b03723bc0b2fed8ull,
    0xbcf65c03ecb779e5ull, 0xb35dbee3bd70b382ull, 0x8b52f8d4ab2aa09full, 0x2c93402168990165ull,
    0x93bb8823f04dc487ull, 0x1edc86bc6f3223fbull, 0xd87b8f5adfc902b7ull, 0xa20f69a446e20b6eull,
    0x4a25220777851f8eull, 0x9ec627753a8f0feeull, 0x0d3db54d310909ceull, 0xd107c9d3bee99210ull,
    0xa11b214ab4a3ab6eull, 0x7fb395af4748fefcull, 0xb5a08ab0f9222fbeull, 0x181fd22e157935cdull,
    0x144a4bbdfab06a7eull, 0x2338236123a47bd6ull, 0xb817f58184300dc3ull, 0x38f90551d6574256ull,
    0xd3c82c7c5f47c364ull, 0x3570cf9884d17605ull, 0xe8aa80a474a5cbc6ull, 0xd1e85834cb342473ull,
    0xf1a8586971c9a530ull, 0x2b408e70aba49f94ull, 0x2f118a6cec473b54ull, 0xb371217ee0fcbe90ull,
    0x075ced81be10d5f9ull, 0x99026ae6fb3f8e22ull, 0x7600e81af0702643ull, 0xbbb62abed4a61d01ull,
    0x71c3a611da8af12full, 0x42197b81f10579deull, 0xb86cff59cb586beaull, 0xb8c8a5a3da751213ull,
    0xf208ff307dd14823ull, 0xd2548cf09c760e55ull, 0x00076067a8f2e6f3ull, 0x65362eff9a066f0cull,
    0x7b4c5d640327f338ull, 0xf8129549f445c6bcull, 0xda75ed60202d8dd0ull, 0xd81d18c1c179c0bbull,
    0x92c9cc97122e546cull, 0x79e5d878ae08ba8eull, 0xd1cd94850e927d91ull, 0x172c195653fba229ull,
    0x050393e550373b43ull, 0x794946816abec80cull, 0x864d542ea8e68f98ull, 0x3988c171e20072e4ull,
    0x5f8ca33ae45ac3ebull, 0x6e8d8ad54e8e0515ull, 0xcb98cb9b4bccd9c3ull, 0xc1b59785679d6c37ull,
    0x26fe0b2a34c0f992ull, 0x0aecff3d6d8e668cull, 0x26dcae708bed7e2cull, 0xb36c632bc5dbdbb7ull,
    0xc120a6fbe8a27e0aull, 0x057c0b715055eeb6ull, 0x4153ba09d6c2db8cull, 0x2eb62cefa9612853ull,
    0x44da09e0a26e56e7ull, 0xeeaf5a14d85a97b5ull, 0xf4cd1054caf39f56ull, 0x1db3543e5a7c4170ull,
    0x86e6d2bec0d66e18ull, 0x385a2f1b50f344f5ull, 0x716be7618006d7cbull, 0xedb4e1b936f1be74ull,
    0x38b5541092e1c206ull, 0x90aa2c42d8a3eaa1ull, 0x70a6783bfa339924ull, 0x7667c7ff576e77dfull,
    0xbee4e197e2fe2a14ull, 0x4b75f6e18ec64be7ull, 0xc9a3e5363c819e14ull, 0x25a0f30907e195d8ull,
    0xdcc4f25100222ed6ull, 0xbc31d76e26e93fa3ull, 0x90899d6d4f2b4eb1ull, 0x157191d47dd2e3f7ull,
    0xfa0f7fbd435f0992ull, 0xc47c0449a50644efull, 0x95c0ec5b367464ebull, 0xd79b5ad7ad8e6338ull,
    0x39aeba1c7b2eb7deull, 0x7579fdbbbfafae29ull, 0x1d7cd44f675ce002ull, 0x7ef01ebab602676dull,
    0x698d8b612cccff63ull, 0xacc0f36cac1075caull, 0x41c17c514f769d11ull, 0xd910c764a2e5403full,
    0x74e5dad80bd9bb9eull, 0x34df06c3d40df3faull, 0x73aed83e2adc5579ull, 0x4730e216ef2ab65eull,
    0x495ea33d1fd3fcf7ull, 0xacf398a8f040ceddull, 0x9f9e9153cfd96611ull, 0xbc2e358aa36cfda1ull,
    0x540b126fdd5cbe26ull, 0xa6b65ba6d4563afdull, 0x965225e6f66ea388ull, 0xb1356f93e75cc3b0ull,
    0xc9f6c9ab51c1205dull, 0xae373f3814781739ull, 0x0e9f94ab220f5527ull, 0xcbb419b800da9403ull,
    0xab8ddb6021271204ull, 0xbe6abef15318940eull, 0x61d663a2e5c35634ull, 0xeddd7c330d481dbcull,
    0xef098add11d19ad3ull, 0x2df35b04bd7ade9cull, 0xecc6dc066f75e40eull, 0xfbd6cac9a7e43dfbull,
    0x3057cdfdf958b404ull, 0x78486e9dab30dfeeull, 0x3f2908a126e71e69ull, 0x56b2ce821b2256a8ull,
    0x46c8134a95f11fb1ull, 0xe34a6f12d77e2c2full, 0x9ce809c42fa194e8ull, 0xa2ac508217302e43ull,
    0x320c349a28ee3d34ull, 0x830332aec562d951ull, 0x376282070513b1a1ull, 0xce0b049447ab6114ull,
    0xe6761df0bee3e42eull, 0x52416e195d9cf94eull, 0xd75451e57d4bb229ull, 0xf374afc319440a6eull,
    0x668d4e6326901f24ull, 0x304bfa97018abe97ull, 0xae9fd15a24bc6c2cull, 0xdbfa27e34ba6c142ull,
    0x32ffe3f0275763dbull, 0x92565cb956a3d66aull, 0x61898c237c615d1cull, 0xcdbfa01f7dcb84c7ull,
    0x62863c807ebf0d16ull, 0x6a5cc84dd9da43f5ull, 0x3351b334f6e5005eull, 0x054827a768d87597ull,
};

// Writes the hashes as an array that can be pasted over the recorded one, four to a line. The
// width has to be set again for each number, since a stream forgets it after one output. The zero
// fill matters for short values: 0x0664f952adccf92c would otherwise get a blank after the 0x and
// not compile. With 300 entries the last one ends its line, because 299 % 4 is 3.
std::string ListOf(const std::vector<uint64_t>& hashes, const char* name = "kGolden") {
    std::ostringstream text;
    text << "constexpr std::array<uint64_t, kMoves> " << name << " = {\n";
    for (size_t i = 0; i < hashes.size(); ++i)
        text << (i % 4 == 0 ? "    " : " ") << "0x" << std::hex << std::setw(16) << std::setfill('0')
             << hashes[i] << "ull," << (i % 4 == 3 ? "\n" : "");
    text << "};\n";
    return text.str();
}

// Plays the game without spells and compares it first with the recorded list, then with a second
// run of itself.
TEST_F(GoldenGameTest, ThreeHundredMovesGiveTheRecordedHashesTwice) {
    const GameResult first = Play();
    // Has to stop the test on failure, since the loop below reads kGolden at the same index as the
    // hashes.
    ASSERT_EQ(first.hashes.size(), static_cast<size_t>(kMoves));
    // The board arranged at move 250 is there to make this happen at least once.
    EXPECT_GE(first.reshuffles, 1) << "the game met a board without moves";
    // Four of the 300 moves are fixed events, so at most 296 can be swaps. The bound leaves room
    // for up to 45 moves without a hint, but fails if the game mostly stands still.
    EXPECT_GT(first.swaps, 250);
    // Counts the leading moves that agree: 300 means the whole list matches, while 20 would mean
    // that moves 0 to 19 are right and move 20 is the first to differ.
    size_t differs = 0;
    while (differs < first.hashes.size() && first.hashes[differs] == kGolden[differs])
        ++differs;
    EXPECT_EQ(differs, first.hashes.size()) << "first differing move: " << differs << "\nthe new list:\n"
                                            << ListOf(first.hashes);
    // Compared with the first game and not with the recorded list, so it answers a separate
    // question: state carried over between games shows here even when the rules were changed on
    // purpose and kGolden no longer fits.
    const GameResult second = Play();
    EXPECT_EQ(second.hashes, first.hashes) << "a second game in the same process";
}

// Plays the same game with the five casts in place of five of its swaps. Both recorded lists agree
// for moves 0 to 19 and part at move 20, the first cast, so a difference before that move has
// nothing to do with the spells.
TEST_F(GoldenGameTest, EverySpellCastAtFixedMovesGivesTheRecordedHashesTwice) {
    const GameResult first = Play(kSpellCasts);
    ASSERT_EQ(first.hashes.size(), static_cast<size_t>(kMoves));
    // Without this check a spell that hangs could be recorded in a new list unnoticed.
    EXPECT_EQ(first.spells, static_cast<int>(kSpellCasts.size())) << "each spell ran to its end";
    // As in the game without spells, this stops at the first move that differs, here against the
    // list recorded with the casts.
    size_t differs = 0;
    while (differs < first.hashes.size() && first.hashes[differs] == kSpellsGolden[differs])
        ++differs;
    EXPECT_EQ(differs, first.hashes.size()) << "first differing move: " << differs << "\nthe new list:\n"
                                            << ListOf(first.hashes, "kSpellsGolden");
    // The second game has to repeat the casts as well, so it also shows whether totem levels, a
    // selected spell or a god's form outlive the first game.
    const GameResult second = Play(kSpellCasts);
    EXPECT_EQ(second.hashes, first.hashes) << "a second game in the same process";
}

} // namespace
