// Camera entries: channel states passed on, their own settings and rows, the stream-media server.
#include "GroupFixture.h"

#include <functional>

#include "Error.h"

using namespace Kestrel;
using namespace grouptest;

namespace {
class StreamTest : public GroupFixture
{
protected:
    // The base set-up must run first, because adding the device and the group needs running
    // managers. Each test then begins with one entry on the first of two offline channels.
    void SetUp() override
    {
        GroupFixture::SetUp();
        m_device = AddDevice("dvr", 2);
        m_group = Groups()->CreateGroup("lobby");
        m_stream = m_group->CreateStream(Channel(m_device, 0), 0);
        ASSERT_FALSE(m_stream.IsEmpty());
    }

    // Reads the row again from the database, so a test can tell a stored value from one that
    // changed in memory alone. If the read fails, the expectation reports it and a default record
    // is returned.
    tagStreamData StoredRow() const
    {
        tagStreamData row;
        EXPECT_TRUE(CStreamDataProcess::SelectByLSH(row, m_stream->GetLSH()));
        return row;
    }

    CHandle<CDevice> m_device;
    CHandle<CGroup> m_group;
    CHandle<CStream> m_stream;
};

TEST_F(StreamTest, ChannelStatesArePassedOnWithTheirMapping)
{
    struct Case
    {
        const char* name;
        int32_t channel;
        int32_t entry;
    };
    const Case cases[] = {
        {"enabled", CChannel::STATE_ENABLE, CStream::STATE_ENABLE},
        {"disabled", CChannel::STATE_DISABLE, CStream::STATE_DISABLE},
        {"removed", CChannel::STATE_REMOVE, CStream::STATE_REMOVE},
        {"nvr_linked", CChannel::STATE_NVR_LINKED, CStream::STATE_NVR_LINKED},
        {"nvr_unlinked", CChannel::STATE_NVR_UNLINKED, CStream::STATE_NVR_UNLINKED},
        {"nvr_logged_out", CChannel::STATE_NVR_LOGOUT, CStream::STATE_NVR_LOGOUT},
    };
    // States are sent through the channel's notification directly, without a login. The entry must
    // answer each one with exactly one state of its own; even the removed state is passed on and
    // leaves the entry alive for the next cases.
    CChannel* channel = Channel(m_device, 0).CurrentLink();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StateRecorder<CStream> states(m_stream.CurrentLink());
        channel->NotifyObservers(c.channel);
        EXPECT_EQ(std::vector<int32_t>{c.entry}, states.States());
    }
}

TEST_F(StreamTest, NameIsItsOwnAndCut)
{
    EXPECT_EQ("dvr_Camera01", m_stream->GetName());
    // The entry took its name from device and channel when it was made. Renaming the channel later
    // does not change it.
    ASSERT_TRUE(Channel(m_device, 0)->SetChannelName("Gate"));
    EXPECT_EQ("dvr_Camera01", m_stream->GetName());

    StateRecorder<CStream> states(m_stream.CurrentLink());
    EXPECT_FALSE(m_stream->SetName(""));
    const std::string longName(200, 'n');
    // The 200 characters are cut to 128 before the comparison, so the second call sees an
    // unchanged name: it succeeds, and a single name state is recorded.
    EXPECT_TRUE(m_stream->SetName(longName));
    EXPECT_TRUE(m_stream->SetName(longName));
    EXPECT_EQ(std::vector<int32_t>{CStream::STATE_NAME}, states.States());
    EXPECT_EQ(longName.substr(0, 128), m_stream->GetName());
    EXPECT_EQ(longName.substr(0, 128), std::string(StoredRow().Name));

    EXPECT_FALSE(m_stream->SetStreamIndex(""));
    // The index is cut from 80 to 64 characters and stored, but changing it notifies nobody.
    EXPECT_TRUE(m_stream->SetStreamIndex(std::string(80, 'x')));
    EXPECT_EQ(std::string(64, 'x'), std::string(StoredRow().StreamIndex));
    EXPECT_EQ(std::vector<int32_t>{CStream::STATE_NAME}, states.States());
}

TEST_F(StreamTest, TypeAndProtocolAreStoredAndNotifiedOnChange)
{
    StateRecorder<CStream> states(m_stream.CurrentLink());
    m_stream->SetStreamType(tagStreamData::SUB_STREAM);
    // Setting the same value again sends no second state, so four calls give two states.
    m_stream->SetStreamType(tagStreamData::SUB_STREAM);
    m_stream->SetProtocolType(tagStreamData::PROTOCOL_UDP);
    m_stream->SetProtocolType(tagStreamData::PROTOCOL_UDP);
    EXPECT_EQ((std::vector<int32_t>{CStream::STATE_STREAM_TYPE, CStream::STATE_PROTOCOL}), states.States());
    const tagStreamData row = StoredRow();
    EXPECT_EQ(tagStreamData::SUB_STREAM, row.StreamType);
    EXPECT_EQ(tagStreamData::PROTOCOL_UDP, row.Protocol);
    // The position is not kept up to date in the row while the managers run: a new entry still has
    // -1 here.
    EXPECT_EQ(-1, row.Sequence);
    EXPECT_EQ(m_group->GetLSH(), row.GroupLSH);
    EXPECT_EQ(Channel(m_device, 0)->GetLSH(), row.ChannelLSH);
}

TEST_F(StreamTest, ServerLinksNotifyAndADeletedServerIsDropped)
{
    CHandle<CSMS> first = Servers()->CreateSMS("first", "127.0.0.1", 554);
    CHandle<CSMS> second = Servers()->CreateSMS("second", "127.0.0.2", 554);
    StateRecorder<CStream> states(m_stream.CurrentLink());

    // The first call links, the second changes nothing, and the third replaces the server.
    // Replacing counts as two steps, unlinked and then linked, which makes three states in total.
    m_stream->SetSMS(first);
    m_stream->SetSMS(first);
    m_stream->SetSMS(second);
    EXPECT_EQ((std::vector<int32_t>{CStream::STATE_SMS_LINKED, CStream::STATE_SMS_UNLINKED, CStream::STATE_SMS_LINKED}),
              states.States());
    EXPECT_EQ(second->GetLSH(), StoredRow().SMSLSH);
    EXPECT_EQ(second, m_stream->GetSMS());

    states.Clear();
    m_stream->SetSMS(CHandle<CSMS>());
    m_stream->SetSMS(CHandle<CSMS>());  // no server before: written again, nothing notified
    EXPECT_EQ(std::vector<int32_t>{CStream::STATE_SMS_UNLINKED}, states.States());
    EXPECT_EQ(static_cast<uint32_t>(-1), StoredRow().SMSLSH);

    // Deleting the linked server clears the link in memory and in the row.
    m_stream->SetSMS(first);
    states.Clear();
    // The entry must drop its link when the server is deleted, otherwise it would keep a key that
    // no server has.
    Servers()->Delete(first);
    EXPECT_EQ(std::vector<int32_t>{CStream::STATE_SMS_UNLINKED}, states.States());
    EXPECT_EQ(static_cast<uint32_t>(-1), m_stream->GetSMSLSH());
    EXPECT_EQ(static_cast<uint32_t>(-1), StoredRow().SMSLSH);

    // Server notifications themselves are not the entry's business.
    m_stream->SetSMS(second);
    states.Clear();
    ASSERT_TRUE(second->SetName("renamed"));
    EXPECT_TRUE(states.States().empty());
}

// The shared connection refuses writes while it lives; an error sink may take the failures.
class ReadOnlyStore
{
public:
    // SQLite refuses writes on a connection with query_only set but still allows reads. The
    // managers share this connection, so their stores fail for as long as the object lives.
    explicit ReadOnlyStore(bool sinkTakesErrors) : m_sink(sinkTakesErrors)
    {
        if (sinkTakesErrors)
        {
            CSingleton<CErrorImplMgr>::Instance()->AddErrorImpl(&m_sink);
        }
        CBaseProcess::GetSQLite3Conn()->Execute("PRAGMA query_only = 1;");
    }
    // Writing must be switched on again here, or later stores on the shared connection would fail
    // too. The sink is registered by address and has to be removed before it is destroyed.
    ~ReadOnlyStore()
    {
        CBaseProcess::GetSQLite3Conn()->Execute("PRAGMA query_only = 0;");
        CSingleton<CErrorImplMgr>::Instance()->DelErrorImpl(&m_sink);
    }
    int Taken() const { return m_sink.taken; }

private:
    struct Sink : CErrorImpl
    {
        explicit Sink(bool take) : take(take) {}
        // The return value tells the error handling whether the sink has dealt with the error. The
        // test runs both ways, since a failed store may surface as an exception or be taken
        // quietly.
        bool Receive(const CError*) override
        {
            ++taken;
            return take;
        }
        bool take;
        int taken = 0;
    } m_sink;
};

TEST_F(StreamTest, ARefusedStoreLeavesTheEntryAsItWas)
{
    CHandle<CSMS> server = Servers()->CreateSMS("relay", "127.0.0.1", 554);
    const tagStreamData stored = StoredRow();
    struct Setter
    {
        const char* name;
        std::function<bool()> set;
    };
    // The setters share one list because they run three times: refused with an exception, refused
    // with a sink, and finally accepted.
    const std::vector<Setter> setters = {
        {"stream_type", [&] { return m_stream->SetStreamType(tagStreamData::SUB_STREAM); }},
        {"protocol", [&] { return m_stream->SetProtocolType(tagStreamData::PROTOCOL_UDP); }},
        {"server", [&] { return m_stream->SetSMS(server); }},
    };
    for (const bool sinkTakes : {false, true})
    {
        StateRecorder<CStream> states(m_stream.CurrentLink());
        {
            ReadOnlyStore readOnly(sinkTakes);
            for (const Setter& setter : setters)
            {
                SCOPED_TRACE(std::string(setter.name) + (sinkTakes ? " sink_takes" : " thrown"));
                EXPECT_FALSE(setter.set());
            }
            // Three setters give three failed stores in the sink. In the other round the sink is
            // not registered and counts none.
            EXPECT_EQ(sinkTakes ? 3 : 0, readOnly.Taken());
            // An unchanged value needs no store.
            EXPECT_TRUE(m_stream->SetStreamType(tagStreamData::MAIN_STREAM));
        }
        // A refused store must leave no state, no changed value in memory and no changed row, so a
        // setter has to store before it changes the entry and notifies.
        EXPECT_TRUE(states.States().empty());
        EXPECT_EQ(tagStreamData::MAIN_STREAM, m_stream->GetStreamType());
        EXPECT_EQ(stored.Protocol, m_stream->GetProtocol());
        EXPECT_TRUE(m_stream->GetSMS().IsEmpty());
        EXPECT_EQ(static_cast<uint32_t>(-1), m_stream->GetSMSLSH());
        const tagStreamData row = StoredRow();
        EXPECT_EQ(stored.StreamType, row.StreamType);
        EXPECT_EQ(stored.Protocol, row.Protocol);
        EXPECT_EQ(stored.SMSLSH, row.SMSLSH);
    }

    // Writable again: the same calls store and notify.
    StateRecorder<CStream> states(m_stream.CurrentLink());
    for (const Setter& setter : setters)
    {
        EXPECT_TRUE(setter.set()) << setter.name;
    }
    EXPECT_EQ((std::vector<int32_t>{CStream::STATE_STREAM_TYPE, CStream::STATE_PROTOCOL, CStream::STATE_SMS_LINKED}),
              states.States());
    const tagStreamData row = StoredRow();
    EXPECT_EQ(tagStreamData::SUB_STREAM, row.StreamType);
    EXPECT_EQ(tagStreamData::PROTOCOL_UDP, row.Protocol);
    EXPECT_EQ(server->GetLSH(), row.SMSLSH);
    EXPECT_EQ(server, m_stream->GetSMS());
}

TEST_F(StreamTest, AServerGoneAtStartLeavesTheEntryWithoutOne)
{
    CHandle<CSMS> server = Servers()->CreateSMS("relay", "127.0.0.1", 554);
    m_stream->SetSMS(server);
    const uint32_t key = m_stream->GetLSH();
    const uint32_t serverKey = server->GetLSH();
    Stop();
    // The server row is removed while the managers are stopped, so no entry is told and its row
    // keeps a key that leads nowhere.
    CSMSDataProcess::Delete(serverKey);
    Start();

    // The objects were rebuilt, so the group and the entry are looked up again, the entry by its
    // stored key.
    m_group = Groups()->FindGroup("lobby");
    CHandle<CStream> stream = m_group->FindStream(key);
    ASSERT_FALSE(stream.IsEmpty());
    EXPECT_TRUE(stream->GetSMS().IsEmpty());
    EXPECT_EQ(static_cast<uint32_t>(-1), stream->GetSMSLSH());
    tagStreamData row;
    ASSERT_TRUE(CStreamDataProcess::SelectByLSH(row, key));
    // Loading also clears the dead key in the row, not just in memory.
    EXPECT_EQ(static_cast<uint32_t>(-1), row.SMSLSH);
}

TEST_F(StreamTest, DestructionNotifiesDisabledOnlyForAnEnabledChannel)
{
    CHandle<CChannel> channel = Channel(m_device, 0);
    EXPECT_TRUE(channel->HasEntries());
    {
        StateRecorder<CStream> states(m_stream.CurrentLink());
        // The channel is offline, so watchers already know the entry as disabled and hear only
        // about its removal.
        m_group->Delete(m_stream);
        states.Forget();
        EXPECT_EQ(std::vector<int32_t>{CStream::STATE_REMOVE}, states.States());
    }
    EXPECT_TRUE(m_stream.IsEmpty());
    EXPECT_FALSE(channel->HasEntries());

    // The channel accepts a new entry in the same group because the earlier one is gone.
    CHandle<CStream> online = m_group->CreateStream(channel, 0);
    channel->Enable();
    // The recorder starts after the channel was enabled, so the enabled state is not in its list.
    // The deletion then reports the removal first and the disabling second.
    StateRecorder<CStream> states(online.CurrentLink());
    m_group->Delete(0ul);
    states.Forget();
    EXPECT_EQ((std::vector<int32_t>{CStream::STATE_REMOVE, CStream::STATE_DISABLE}), states.States());
    channel->Disable();
}
}  // namespace
