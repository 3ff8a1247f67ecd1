#include <gtest/gtest.h>

#include <filesystem>

#include "NetworkDriveMapper.h"
#include "SharedUtil.h"
#include "TestSupport.h"

using namespace Kestrel;
namespace fs = std::filesystem;

namespace {
class NetworkDriveMapperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_shares = KestrelTest::ProgramDir() + "/servers/";
        m_root = KestrelTest::ProgramDir() + "/Share/";
        fs::create_directories(m_shares + "127.0.0.1/nas/a");
        fs::create_directories(m_shares + "127.0.0.1/nas/b");
        fs::create_directories(m_shares + "localhost/whole");
        SharedUtil_SetShareRoot(m_shares);
        m_mapper.SetMountRoot(m_root);
    }
    void TearDown() override { m_mapper.Clear(); }

    std::string m_shares;
    std::string m_root;
    CNetworkDriveMapper m_mapper;
};

TEST_F(NetworkDriveMapperTest, UseCountsAndTheNextFreeLetter)
{
    const std::string a = m_mapper.CreateNetworkDrive("127.0.0.1/nas/a");
    EXPECT_EQ(a, m_root + "Z/");
    EXPECT_EQ(m_mapper.CreateNetworkDrive("127.0.0.1/nas/a"), a);
    CNetworkDriveMapper::MapDriveInfo info;
    ASSERT_TRUE(m_mapper.GetMapInfo("127.0.0.1/nas/a", info));
    EXPECT_EQ(info.nUseCount, 2);
    EXPECT_EQ(GetLocalDriveSpace(a.c_str(), nullptr, nullptr), 0);

    EXPECT_EQ(m_mapper.CreateNetworkDrive("127.0.0.1/nas/b"), m_root + "Y/");
    m_mapper.DeleteNetworkDrive("127.0.0.1/nas/a");
    m_mapper.DeleteNetworkDrive("127.0.0.1/nas/a");
    ASSERT_TRUE(m_mapper.GetMapInfo("127.0.0.1/nas/a", info));
    EXPECT_EQ(info.nUseCount, 0);  // kept until the next mapping call
    m_mapper.DeleteNetworkDrive("unknown/share");

    // A share already mapped is handed out at once; the next new mapping releases the unused one
    // and removes its entry and folder, so Z is free again after it.
    EXPECT_EQ(m_mapper.CreateNetworkDrive("127.0.0.1/nas/b"), m_root + "Y/");
    EXPECT_TRUE(m_mapper.GetMapInfo("127.0.0.1/nas/a", info));
    EXPECT_EQ(m_mapper.CreateNetworkDrive("localhost/whole"), m_root + "X/");
    EXPECT_FALSE(m_mapper.GetMapInfo("127.0.0.1/nas/a", info));
    EXPECT_FALSE(fs::exists(m_root + "Z"));
    EXPECT_EQ(m_mapper.CreateNetworkDrive("127.0.0.1/nas/a"), m_root + "Z/");

    m_mapper.Clear();
    EXPECT_FALSE(fs::exists(m_root + "X"));
    EXPECT_FALSE(fs::exists(m_root + "Y"));
    EXPECT_FALSE(fs::exists(m_root + "Z"));
    EXPECT_TRUE(fs::exists(m_shares + "127.0.0.1/nas/a"));
}

TEST_F(NetworkDriveMapperTest, TakenAndLeftOverFolders)
{
    // Z is mounted by someone else; Y is an empty folder left over by an earlier run.
    fs::create_directories(m_root + "Z");
    ASSERT_EQ(MapNetworkDriveToLocal(10, "localhost", "whole", (m_root + "Z/").c_str(), "u", "p"), 0);
    fs::create_directories(m_root + "Y");
    EXPECT_EQ(GetLocalDriveSpace((m_root + "Y/").c_str(), nullptr, nullptr), -1);
    EXPECT_EQ(m_mapper.CreateNetworkDrive("127.0.0.1/nas/a"), m_root + "Y/");
    MapCancelLocalTarget((m_root + "Z/").c_str(), 1);
}

TEST_F(NetworkDriveMapperTest, FailuresGiveAnEmptyFolderAndLeaveNothing)
{
    EXPECT_EQ(m_mapper.CreateNetworkDrive("127.0.0.1/nas/none"), "");
    EXPECT_FALSE(fs::exists(m_root + "Z"));
    // Without "/" the server is empty and the whole text is the path: refused.
    EXPECT_EQ(m_mapper.CreateNetworkDrive("nas"), "");
    EXPECT_EQ(m_mapper.CreateNetworkDrive("127.0.0.1/../etc"), "");
    CNetworkDriveMapper::MapDriveInfo info;
    EXPECT_FALSE(m_mapper.GetMapInfo("nas", info));
    // A wrong account is passed through: an empty user is refused by the utility.
    m_mapper.SetAccount("", "");
    EXPECT_EQ(m_mapper.CreateNetworkDrive("127.0.0.1/nas/a"), "");
    m_mapper.SetAccount(CNetworkDriveMapper::kDefaultAccount, CNetworkDriveMapper::kDefaultAccount);
    EXPECT_EQ(m_mapper.CreateNetworkDrive("127.0.0.1/nas/a"), m_root + "Z/");
}

TEST_F(NetworkDriveMapperTest, AllLettersTaken)
{
    for (char letter = 'Z'; letter >= 'B'; --letter)
    {
        const std::string folder = m_root + letter + "/";
        fs::create_directories(folder);
        ASSERT_EQ(MapNetworkDriveToLocal(10, "localhost", "whole", folder.c_str(), "u", "p"), 0) << letter;
    }
    EXPECT_EQ(m_mapper.CreateNetworkDrive("127.0.0.1/nas/a"), "");
    EXPECT_FALSE(fs::exists(m_root + "A"));
    for (char letter = 'Z'; letter >= 'B'; --letter)
    {
        MapCancelLocalTarget((m_root + letter + "/").c_str(), 1);
    }
}
}  // namespace
