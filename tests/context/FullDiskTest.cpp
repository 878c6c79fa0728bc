// A disk that fills up and a save folder that turns read-only, for real: the old files stay
// as they were and the error names the file and the reason.
#include <gtest/gtest.h>

#include "context/SmallDisk.h"
#include "context/Store.h"

namespace hd {
namespace {

UserState profile(int32_t tickets) {
    UserState u;
    u.Hero[0] = 10;
    u.Ticket = tickets;
    return u;
}

class FullDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!disk.Mounted())
            GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
        Store::UseFolder(disk.Path());
        Store::Save(profile(1));
        Store::SetVolume(0.5f, 0.25f);
        saved = test::ReadFile(disk.Path() / "UserState.json");
    }
    void TearDown() override { Store::UseMemory(); }

    // The save that cannot be made, with its message, and the folder as it was.
    void expectRefused(const std::string& reason) {
        try {
            Store::Save(profile(2));
            ADD_FAILURE() << "the save went through";
        } catch (const StoreError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("UserState.json"), std::string::npos) << what;
            EXPECT_NE(what.find(reason), std::string::npos) << what;
            EXPECT_EQ(e.DamagedFile(), "") << "a full disk is not a damaged file";
        }
        EXPECT_EQ(test::ReadFile(disk.Path() / "UserState.json"), saved);
        Store::UseFolder(disk.Path());  // nothing remembered: read from the disk again
        EXPECT_EQ(Store::LoadUserState(), profile(1));
        EXPECT_EQ(Store::VolumeBgm(), 0.5f);
        EXPECT_THROW(Store::SetVolume(1, 1), StoreError);
        EXPECT_EQ(Store::VolumeSe(), 0.25f);
        for (const auto& f : std::filesystem::directory_iterator(disk.Path()))
            EXPECT_NE(f.path().filename().string()[0], '.') << "a temporary left: " << f.path();
    }

    test::SmallDisk disk;
    std::string saved;
};

TEST_F(FullDiskTest, AFullDiskKeepsTheOldSaveAndSaysSo) {
    disk.Fill();
    expectRefused("No space left on device");
}

TEST_F(FullDiskTest, AReadOnlyFolderKeepsTheOldSaveAndSaysSo) {
    ASSERT_TRUE(disk.ReadOnly());
    expectRefused("Read-only file system");
    EXPECT_THROW(Store::KeepAside("UserState.json"), StoreError);
}

}  // namespace
}  // namespace hd
