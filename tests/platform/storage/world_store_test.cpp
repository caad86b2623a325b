/*
 * Checks that the world store reads back the latest write, keeps whole commits and refuses
 * databases it must not touch. Writes wait in the store until commit() hands them to a worker
 * thread, and flush() waits for that worker and reports its errors. The tests reopen the same
 * folder to see what really reached the disk. Those that kill the process or limit file sizes run
 * in a child process, and the parent then inspects the database.
 */
#include "platform/storage/world_store.hpp"

#include <atomic>
#include <csignal>
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "platform/storage/sqlite.hpp"
#include "support/errors.hpp"
#include "support/files.hpp"
#include "support/random.hpp"
#include "tests/support/temporary_folder.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr RecordKind player = RecordKind::player;

// Matches a callable that throws a StorageError with this text somewhere in its message.
auto fails_with(const char* text) {
  return testing::ThrowsMessage<StorageError>(HasSubstr(text));
}

// Seeded with the size, so equal sizes give equal bytes. Random content keeps its full size on
// disk even if records are compressed.
std::string incompressible_bytes(std::size_t size) {
  SeededRandom random(size);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random.next_bits());
  return bytes;
}

class WorldStoreTest : public testing::Test {
 protected:
  WorldStore open() { return WorldStore(folder.path()); }

  // The store closes on return, which frees the database for the next open().
  void store_ann(std::string bytes) {
    WorldStore store = open();
    store.write(player, "ann", std::move(bytes));
    store.commit();
  }

  // Comparing the whole file shows that a refused open leaves no trace, not even a changed header.
  void expect_refusal_without_change(const char* reason) {
    const std::string before = read_file(database).bytes;
    EXPECT_THAT([&] { open(); }, fails_with(reason));
    EXPECT_TRUE(read_file(database).bytes == before);
  }

  TemporaryFolder folder;
  const std::filesystem::path database = folder.path() / "world.sqlite";
};

TEST_F(WorldStoreTest, ReadsSeeTheLatestWriteWhereverItHasGotTo) {
  for (const auto& place : {std::optional(folder.path()), std::optional<std::filesystem::path>()}) {
    WorldStore store(place);
    // Shares the key "a" with the player records, so mixing up kinds would show in the comparisons
    // below.
    store.write(RecordKind::mod_store, "a", "of another kind");
    // An empty key, an embedded zero byte and a byte that is not valid UTF-8 must all work as
    // keys.
    const std::string keys[] = {"", "a", std::string("a\0b", 3), "\xff"};
    std::map<std::string, std::string> expected;
    SeededRandom random(1);

    for (int round = 0; round < 600; ++round) {
      const std::string& key = random.pick(keys);
      if (random.one_in(3)) {
        store.erase(player, key);
        expected.erase(key);
      } else {
        // The length runs from 0 to 49, so empty records occur too and must stay distinct from
        // erased ones.
        store.write(player, key, expected[key] = std::string(round % 50, 'x'));
      }
      // Commits and rarer flushes at random leave records waiting, on their way to the database or
      // already in it when they are read.
      if (random.one_in(15)) store.commit();
      if (random.one_in(50)) store.flush();

      std::map<std::string, std::string> found;
      for (const std::string& listed : store.keys(player)) found[listed] = store.read(player, listed).value();
      ASSERT_EQ(found, expected);
      ASSERT_EQ(store.read(player, key).has_value(), expected.contains(key));
      std::map<std::string, std::string> read_together;
      // The callback gets the index into keys, and is not called for a key without a record.
      store.read_each_into(player, keys,
                           [&](std::size_t place, std::string_view bytes) { read_together[keys[place]] = bytes; });
      ASSERT_EQ(read_together, expected);
    }
  }
}

TEST_F(WorldStoreTest, OnlyCommittedWritesLast) {
  store_ann("committed");
  // This store is destroyed without a commit, which must drop the write.
  open().write(player, "ann", "dropped");
  EXPECT_EQ(open().read(player, "ann"), "committed");
}

TEST_F(WorldStoreTest, ARecordEncodedLaterIsEncodedOnTheWorkerAndReadFromItsEncoderMeanwhile) {
  const std::thread::id test_thread = std::this_thread::get_id();
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> is_encoded_on_worker = false;
  {
    WorldStore store = open();
    store.write_later(player, "ann", [=, &is_encoded_on_worker] {
      // On the worker the encoder blocks until released, while on the test thread it returns at
      // once. The reads below can therefore succeed only by calling the encoder themselves.
      if (std::this_thread::get_id() != test_thread) {
        released.wait();
        is_encoded_on_worker = true;
      }
      return std::string("encoded");
    });
    EXPECT_EQ(store.read(player, "ann"), "encoded");
    store.commit();
    EXPECT_EQ(store.read(player, "ann"), "encoded");
    EXPECT_THAT(store.keys(player), ElementsAre("ann"));
    // Has to come before the store goes out of scope: closing waits for the worker, which would
    // otherwise never be released.
    release.set_value();
  }
  EXPECT_TRUE(is_encoded_on_worker);
  EXPECT_EQ(open().read(player, "ann"), "encoded");
}

TEST_F(WorldStoreTest, EachRecordOfABatchIsWhatItsPlaceMakes) {
  struct Numbered final : RecordBatch {
    std::string encode(std::size_t place) const override { return "record " + std::to_string(place); }
  };
  const auto batch = std::make_shared<const Numbered>();
  {
    WorldStore store = open();
    // Both records share one batch and differ in place alone, so a mixed-up place would give ann
    // "record 1".
    store.write_later(player, "ann", batch, 0);
    store.write_later(player, "bob", batch, 1);
    EXPECT_EQ(store.read(player, "bob"), "record 1");
    store.commit();
    EXPECT_EQ(store.read(player, "ann"), "record 0");
  }
  WorldStore reopened = open();
  EXPECT_EQ(reopened.read(player, "ann"), "record 0");
  EXPECT_EQ(reopened.read(player, "bob"), "record 1");
}

TEST_F(WorldStoreTest, AKilledProcessLeavesAWholeCommit) {
  const auto commit_until_killed = [&](int milliseconds) {
    WorldStore store = open();
    std::jthread killer;
    for (int round = 0;; ++round) {
      store.write(player, "ann", std::to_string(round));
      // The large record between ann and bob makes a commit take longer, so a kill is likelier to
      // land in the middle of one.
      store.write(player, "ballast", incompressible_bytes(100'000 + round));
      store.write(player, "bob", std::to_string(round));
      store.commit();
      if (round > 0) continue;

      // Makes sure that one commit is complete before the killer starts, so ann and bob exist
      // however early the kill comes.
      store.flush();
      killer = std::jthread([=] {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        std::raise(SIGKILL);
      });
    }
  };

  for (const int milliseconds : {3, 17, 41}) {
    EXPECT_EXIT(commit_until_killed(milliseconds), testing::KilledBySignal(SIGKILL), "");
    WorldStore store = open();
    // Both hold the number of their round, so differing values would mean that part of a commit
    // was kept.
    EXPECT_EQ(store.read(player, "ann").value(), store.read(player, "bob"));
  }
}

TEST_F(WorldStoreTest, AFullDiskFailsThatCommitAndAllLaterOnes) {
  store_ann("before");
  const auto fill_the_disk = [&] {
    const rlimit file_size{200'000, 200'000};
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it turns
    // into a failed write that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &file_size);

    WorldStore store = open();
    store.write(player, "ann", "after");
    store.write(player, "ballast", incompressible_bytes(1'000'000));
    const auto save = [&] {
      // The worker does the writing, so commit() alone may return before the failure is known.
      store.commit();
      store.flush();
    };
    const bool has_failed = testing::Value(save, fails_with("written"));
    // This record would fit within the limit, so the second failure shows that the store stays
    // failed.
    store.write(player, "bob", "small enough");
    // Leaves without running destructors and gives the result to the parent as the exit code.
    std::_Exit(has_failed && testing::Value(save, fails_with("written")) ? 0 : 1);
  };
  EXPECT_EXIT(fill_the_disk(), testing::ExitedWithCode(0), "");

  WorldStore store = open();
  EXPECT_THAT(store.keys(player), ElementsAre("ann"));
  EXPECT_EQ(store.read(player, "ann"), "before");
}

TEST_F(WorldStoreTest, ADamagedRecordIsNoticedAndStopsAllCommits) {
  const std::string record = incompressible_bytes(100);
  store_ann(record);
  std::string bytes = read_file(database).bytes;
  // Flips one bit inside the stored record. at() throws if the record was not found, so the wrong
  // byte cannot be changed unnoticed.
  bytes.at(bytes.find(record)) ^= 1;
  ASSERT_FALSE(write_file_atomically(database, bytes));

  {
    WorldStore store = open();
    const std::string damaged = fmt::format("player \"ann\" in the world database {} is damaged", database.string());
    EXPECT_THAT([&] { store.read(player, "ann"); }, fails_with(damaged.c_str()));
    const std::string names[] = {"bob", "ann"};
    EXPECT_THAT([&] { store.read_each_into(player, names, [](std::size_t, std::string_view) {}); },
                fails_with(damaged.c_str()));
    // Even a write that would replace the damaged record is not committed, and the file stays the
    // same byte for byte.
    store.write(player, "ann", "fresh");
    EXPECT_THROW(store.commit(), StorageError);
  }
  EXPECT_TRUE(read_file(database).bytes == bytes);
}

TEST_F(WorldStoreTest, ARecordThatCannotBeDecodedIsNamedWithItsDatabaseAndStopsAllCommits) {
  store_ann("kept");
  WorldStore store = open();
  // The body only throws, so the return type is spelled out; it would otherwise be deduced as
  // void.
  const auto refuse = [](std::string_view) -> int { throw StorageError("it ends too early"); };
  // There is no bob, so the decoder is not called; if it were, this would throw.
  EXPECT_EQ(store.read_decoded(player, "bob", refuse), std::nullopt);

  const std::string problem = fmt::format(
      "The stored player \"ann\" in the world database {} cannot be read: it ends too early", database.string());
  EXPECT_THAT([&] { store.read_decoded(player, "ann", refuse); }, testing::ThrowsMessage<StorageError>(problem));
  store.write(player, "ann", "fresh");
  EXPECT_THROW(store.commit(), StorageError);
}

TEST_F(WorldStoreTest, RefusesAWorldThatItMustNotTouch) {
  store_ann("kept");
  {
    const WorldStore first = open();
    expect_refusal_without_change("in use by another process");
  }
  EXPECT_THAT([&] { WorldStore(database / "below a file"); }, fails_with("Cannot create the world folder"));

  // The temporary connection closes at the end of the statement, before the store tries to open
  // the file.
  SqliteConnection(database).execute("PRAGMA user_version = 2");
  expect_refusal_without_change("newer format");
  for (const std::string_view version : {"0", "-5", "123456789"}) {
    SqliteConnection(database).execute(fmt::format("PRAGMA user_version = {}", version));
    expect_refusal_without_change(fmt::format("is damaged: its format number {} is unknown", version).c_str());
  }

  // The unknown format number is still in place, so this also shows that the application id is
  // judged first.
  SqliteConnection(database).execute("PRAGMA application_id = 0");
  expect_refusal_without_change("another program");

  std::filesystem::resize_file(database, 5000);
  expect_refusal_without_change("is damaged");

  ASSERT_FALSE(write_file_atomically(database, incompressible_bytes(5000)));
  expect_refusal_without_change("is damaged");

  // With another world file beside it, an empty database means lost data rather than a new world.
  ASSERT_FALSE(write_file_atomically(folder.path() / "auth.txt", "ann::interact:0\n"));
  ASSERT_FALSE(write_file_atomically(database, ""));
  expect_refusal_without_change(fmt::format("{} is empty", database.string()).c_str());
}

TEST_F(WorldStoreTest, AnEmptyDatabaseAloneIsANewWorld) {
  ASSERT_FALSE(write_file_atomically(database, ""));
  store_ann("new");
  EXPECT_EQ(open().read(player, "ann"), "new");
}

}  // namespace
}  // namespace terravox
