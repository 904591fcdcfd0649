// Nothing is lost, wherever a life is cut short or the disk fails it. Each sweep tries every change that the life makes
// to its files, and then every change by which the next start recovers from a kill. A change that fails may also be
// the open of a file that is there.

#include <gtest/gtest.h>

#include "tests/durability/Disk.h"
#include "tests/durability/Life.h"

namespace {

/// The changes are dealt out among so many tests, which run side by side.
constexpr int kShares = 8;
#ifdef __SANITIZE_ADDRESS__
/// The optimised build tries them all.
constexpr int kSharesRun = 1;
#else
constexpr int kSharesRun = kShares;
#endif

/// What a kill at some point of a life leaves, and what the player has been promised by then.
struct Moment {
    std::string name;
    Files files{};
    Promises promises{};
};

using Kind = Disk::Change::Kind;

/// A life that begins at `beginning`, of which the changes of these kinds, the first ones that it makes, are swept.
struct Stretch {
    Moment beginning;
    std::vector<Kind> kinds{};

    int changes() const { return static_cast<int>(kinds.size()); }
};

std::string describe(int index, const Disk::Change& change) {
    return "change " + std::to_string(index + 1) + " (" + change.describe() + ")";
}

class Sweep : public testing::TestWithParam<int> {
protected:
    ~Sweep() override { Disk::watch({}, {}); }

    /// Finds them in two lives without faults: a whole first one, and one that follows a kill up to its first stroke.
    std::vector<Stretch> stretches() {
        Stretch whole{{"a first start"}};
        Stretch recovery;
        Life first(_phone, {});
        first.afterNextSavedStroke = [&] { recovery.beginning = _now("a start after a kill", first); };
        _start(whole.beginning, [&](const Disk::Change& change) { return whole.kinds.push_back(change.kind), true; });
        EXPECT_TRUE(first.play());

        Life second(_phone, recovery.beginning.promises);
        second.afterNextSavedStroke = [] { Disk::watch({}, {}); };
        _start(recovery.beginning,
               [&](const Disk::Change& change) { return recovery.kinds.push_back(change.kind), true; });
        EXPECT_TRUE(second.play());

        std::printf("Sweeping %d changes of a life and %d of a recovery, opens included\n", whole.changes(),
                    recovery.changes());
        return {whole, recovery};
    }

    /// A killed process leaves its files as they are, so one life yields all of the kills. One before an open leaves
    /// what one after the change before it does.
    void sweepKills(const Stretch& stretch) {
        SCOPED_TRACE(stretch.beginning.name);
        Life life(_phone, stretch.beginning.promises);
        std::vector<Moment> kills;
        int changes = 0;
        _start(stretch.beginning, [&](const Disk::Change& change) {
            const int index = changes++;
            if (index % kShares != GetParam() || index >= stretch.changes() || change.kind == Kind::Open) return true;
            kills.push_back(_now("before " + describe(index, change), life));
            if (change.tear) {
                change.tear();
                kills.push_back(_now("in the middle of " + describe(index, change), life));
            }
            return true;
        });
        EXPECT_TRUE(life.play());
        EXPECT_GE(changes, stretch.changes());

        // A first start that was cut short is made up for by the next.
        for (Moment& kill : kills) {
            for (const int64_t spid : Phone::kTutorials) kill.promises[spid].isInstalled = true;
        }
        _expectKept(kills);
    }

    /// A disk that fills up does so at a change that writes; it still opens the files that are there.
    void sweepFailures(const Stretch& stretch, bool staysFull) {
        SCOPED_TRACE(stretch.beginning.name);
        for (int index = GetParam(); index < stretch.changes() && !HasFailure(); index += kShares) {
            if (staysFull && stretch.kinds[index] == Kind::Open) continue;
            _liveThroughFailure(stretch.beginning, index, staysFull);
        }
    }

private:
    void _liveThroughFailure(const Moment& beginning, int failingIndex, bool staysFull) {
        SCOPED_TRACE("the disk fails at change " + std::to_string(failingIndex + 1));
        Life life(_phone, beginning.promises);
        std::vector<Moment> kills;
        std::string failure;
        bool isFull = false;
        int changes = 0;
        _start(beginning, [&](const Disk::Change& change) {
            const bool isFailing = changes++ == failingIndex;
            if (isFailing) {
                failure = change.describe();
                isFull = staysFull;
                if (change.tear) change.tear();
                life.afterNextSavedStroke = [&] { kills.push_back(_now("after the next saved stroke", life)); };
            }
            // A full disk still opens the files that are there.
            const bool isRefused = change.kind != Kind::Remove && (isFailing || (isFull && change.kind != Kind::Open));
            life.refusals += isRefused;
            return !isRefused;
        });

        const bool isDone = life.play();
        SCOPED_TRACE(failure);
        EXPECT_GT(changes, failingIndex);
        if (std::exchange(isFull, false)) kills.push_back(_now("while the disk is full", life));
        EXPECT_TRUE(isDone || life.play()) << "play does not go on";
        kills.push_back(_now("at the end", life));

        _excuseReports();
        _expectKept(kills);
    }

    void _start(const Moment& beginning, Disk::Watcher watcher) {
        Disk::watch({}, {});
        _phone.stop(beginning.files);
        Disk::watch(_phone.dataFolder(), std::move(watcher));
        _phone.start();
    }

    Moment _now(const std::string& name, const Life& life) const { return {name, _phone.files(), life.promises()}; }

    /// A refused change may be reported, but must trip no assertion.
    void _excuseReports() {
        Harness& app = _phone.app();
        if (!app.journal().events("internal_error").empty()) app.expectInternalError("");
        app.verify();
        app.journal().clear();
    }

    void _expectKept(const std::vector<Moment>& kills) {
        Disk::watch({}, {});
        for (const Moment& kill : kills) {
            if (HasFailure()) return;
            SCOPED_TRACE("killed " + kill.name);
            _phone.stop(kill.files);
            expectKeptAfterStart(_phone, kill.promises);
        }
    }

    Phone _phone;
};

TEST_P(Sweep, Killed) {
    for (const Stretch& stretch : stretches()) sweepKills(stretch);
}

TEST_P(Sweep, OneChangeFails) {
    for (const Stretch& stretch : stretches()) sweepFailures(stretch, false);
}

TEST_P(Sweep, DiskFillsUp) {
    for (const Stretch& stretch : stretches()) sweepFailures(stretch, true);
}

INSTANTIATE_TEST_SUITE_P(, Sweep, testing::Range(0, kSharesRun));

}  // namespace
