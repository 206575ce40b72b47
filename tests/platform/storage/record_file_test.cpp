/*
 * Tests the binary record streams: samples have to load with the right values and be written back,
 * while cut, damaged or endlessly nested input has to be refused with a fitting reason. Parsing
 * works on bytes and throws, and the refusal helper turns that error into text to match. Loading
 * and saving work on a path and return false instead, so those tests look at the files and at the
 * values left behind.
 */
#include "platform/storage/record_file.h"
#include "sample_records.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

using namespace platform;
using namespace std::string_literals;
using testing::HasSubstr;

namespace {

class RecordFile : public GameTest {
protected:
    static std::string sample(const std::string& name) {
        return *Files::read(testFile("platform/storage/data/" + name));
    }

    static void expectSampleCrews(const List<Crew>& crews) {
        ASSERT_EQ(crews.size(), 2);
        EXPECT_EQ(crews[0].name, "Zoë's crew");
        EXPECT_EQ(crews[0].founded, DateTime::from({2020, 2, 29, 13, 45, 10}));
        EXPECT_EQ(crews[0].founded.zone, DateTime::Zone::universal);
        ASSERT_EQ(crews[0].sailors.size(), 2);
        EXPECT_EQ(*crews[0].sailors[0], (Sailor{"Ana", 41, 1.75f, true}));
        // 200 characters need a length prefix of two bytes, since one holds 7 bits and so reaches
        // only 127.
        EXPECT_EQ(*crews[0].sailors[1], (Sailor{std::string(200, 'x'), -1, 0.5f, false}));
        // Compared without dereferencing, unlike the sailors above: the captain has to be the same
        // shared object as the first sailor, not an equal copy.
        EXPECT_TRUE(crews[0].captain == crews[0].sailors[0]);
        EXPECT_TRUE(crews[1].name.empty() && !crews[1].captain && crews[1].sailors.empty());
        EXPECT_EQ(crews[1].founded.ticks, 0);
    }

    /// Why the bytes are refused; empty when they are not.
    template <class Root>
    static std::string refusal(const std::string& bytes) {
        try {
            Root root;
            parseRecords(bytes, root);
            return "";
        } catch (const nrbf::Error& error) {
            return error.what();
        }
    }

    const std::string path = Files::dataFolder() + "/Save/records.txt";
    const std::string crewBytes = sample("nested-records.bin");
};

TEST_F(RecordFile, ReadsAndWritesTwoFloatListsByteForByte) {
    List<float> xs, ys;
    // The file holds two streams one after the other, one for each argument.
    parseRecords(sample("two-float-lists.bin"), xs, ys);
    EXPECT_EQ(xs, (List<float>{120, 640.5f, -3.25f}));
    EXPECT_EQ(ys, (List<float>{80, 0, 700.125f}));

    ASSERT_TRUE(saveRecords(path, xs, ys));
    EXPECT_EQ(Files::read(path), sample("two-float-lists.bin"));
}

TEST_F(RecordFile, ReadsAndWritesNestedRecords) {
    List<Crew> crews, reloaded;
    parseRecords(crewBytes, crews);
    expectSampleCrews(crews);

    ASSERT_TRUE(saveRecords(path, crews));
    ASSERT_TRUE(loadRecords(path, reloaded));
    expectSampleCrews(reloaded);

    // The same bytes up to the second crew's name, which the sample has as null and we as empty.
    const size_t untilSecondName = 0x1ed;
    EXPECT_EQ(Files::read(path)->substr(0, untilSecondName), crewBytes.substr(0, untilSecondName));
}

TEST_F(RecordFile, KeepsEveryKindOfFieldAndEmptyLists) {
    // The second value doesn't fit in 32 bits, so it shows that the field keeps all 64.
    List<Ship> ships{{Ship::Rig::ketch, 1LL << 40, {"Bo"}, {Ship::Rig::ketch}, {"", "Oslo"}, {{true, false}, {}}}};
    ships.resize(600); // Leaves a long run of unused places in the array.
    // The second list starts with one ship, so loading an empty list has to clear it.
    List<Ship> loaded, emptied{Ship{}};

    ASSERT_TRUE(saveRecords(path, ships, List<Ship>()));
    ASSERT_TRUE(loadRecords(path, loaded, emptied));
    EXPECT_TRUE(loaded == ships);
    EXPECT_TRUE(emptied.empty());
    // An enumeration is stored as a record with its number under the name value__. The s suffix
    // lets the pattern contain zero bytes.
    EXPECT_THAT(*Files::read(path), HasSubstr("Ship+Rig\1\0\0\0\7value__\0\x08\2\0\0\0\7\0\0\0"s));
}

TEST_F(RecordFile, RefusesEveryTruncation) {
    // Tries every length from nothing to one byte short of the whole.
    for (size_t size = 0; size < crewBytes.size(); ++size)
        ASSERT_NE(refusal<List<Crew>>(crewBytes.substr(0, size)), "") << size;
}

TEST_F(RecordFile, RefusesDamagedStreams) {
    // The offsets belong to this one sample and have to be found again if the sample changes.
    const struct {
        size_t offset;
        std::string bytes;
        const char* reason;
    } damages[] = {
        {0x001, "\x63", "root object is missing"},
        {0x009, "\2", "version"},
        {0x016, "\xff\xff\xff\xff\xff", "text length"},
        {0x0e2, "\x09", "library id"},
        {0x0e9, "\x63", "referenced object is missing"},
        {0x0e9, "\6", "wrong type"},
        {0x0ed, "\5", "longer than its array"},
        {0x0ed, "\xff\xff\xff\xff", "longer than its array"},
        {0x0ff, "\xff\xff\xff\x7f", "bad length"},
        {0x118, "\3", "run of nulls"},
        {0x11f, "Brew", "another type"},
        {0x128, "game", "name is missing"},
        {0x1d9, "\x7f", "date"},
        {0x1e5, "\4", "used twice"},
        {0x1e9, "\6", "unknown class id"},
    };
    // As many bytes are replaced as are put in, so everything behind the damage stays in its place
    // and the expected check is the one that fails.
    for (const auto& [offset, bytes, reason] : damages)
        EXPECT_THAT(refusal<List<Crew>>(std::string(crewBytes).replace(offset, bytes.size(), bytes)),
                    HasSubstr(reason));
    // The stream is intact here, but its root is of another type than the one asked for.
    EXPECT_THAT(refusal<List<Sailor>>(crewBytes), HasSubstr("another type"));
}

TEST_F(RecordFile, RefusesEndlessNesting) {
    // The first 17 bytes are the stream's header. Each turn then adds an array with one element,
    // which is the next array, making nearly 100,000 levels. A reader that recursed without a
    // limit could run out of stack. The id is copied in the machine's byte order, which has to be
    // little-endian to match the format.
    std::string arraysInArrays = crewBytes.substr(0, 17);
    for (int id = 1; id < 100'000; ++id)
        arraysInArrays += "\x10" + std::string(reinterpret_cast<const char*>(&id), 4) + "\1\0\0\0"s;
    EXPECT_THAT(refusal<List<Crew>>(arraysInArrays), HasSubstr("too deeply"));

    ASSERT_TRUE(saveRecords(path, Ship{.miles = 5}));
    const auto towingItself = Shared<Ship>::make();
    // A ship that tows itself would keep the writer going round for ever. The save has to fail and
    // leave the earlier file, whose 5 miles are read back below.
    towingItself->inTow = towingItself;
    EXPECT_FALSE(saveRecords(path, towingItself));
    // Breaks the cycle, as an object with a share in itself would not be freed.
    towingItself->inTow = nullptr;

    Ship kept;
    EXPECT_TRUE(loadRecords(path, kept));
    EXPECT_EQ(kept.miles, 5);
}

TEST_F(RecordFile, ADamagedSecondStreamChangesNothingAndSetsTheFileAside) {
    List<float> xs{1}, ys{2};
    // No file exists yet, which makes the load fail as well.
    EXPECT_FALSE(loadRecords(path, xs, ys));

    // The end is missing, so the damage shows only after reading has begun. That xs keeps its 1
    // shows that values are handed over only when everything has been read.
    const std::string torn = sample("two-float-lists.bin").substr(0, 400);
    Files::write(path, torn);
    EXPECT_FALSE(loadRecords(path, xs, ys));
    EXPECT_EQ(xs, List<float>{1});
    EXPECT_EQ(Files::read(path + ".damaged"), torn);
    EXPECT_FALSE(Files::exists(path));
}

} // namespace
