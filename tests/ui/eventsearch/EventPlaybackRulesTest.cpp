// The event playback window's reactions to its player's states: which of them the window tells.
#include <gtest/gtest.h>

#include "EventPlaybackRules.h"
#include "StreamPlayer.h"

namespace {
using KestrelEventSearch::ReactionToPlayerState;
using KestrelEventSearch::StateNotice;
using State = Kestrel::CObservableStreamPlayer::StateType;

TEST(EventPlaybackRulesTest, TheEndAFailureATimeOutAndUndecodablePicturesAreTold)
{
    const struct
    {
        int state;
        StateNotice notice;
        bool stops;
    } rows[] = {
        {State::StatePlayStart, StateNotice::None, false},
        {State::StatePlayEnd, StateNotice::PlayComplete, true},
        {State::StatePlayException, StateNotice::NetworkException, true},
        {State::StateClipSaved, StateNotice::ClipPath, false},
        {State::StateHeaderTimeout, StateNotice::StreamTimeout, false},
        {State::StateSoundOpened, StateNotice::None, false},
        // The recording plays on: the controls stay as they are.
        {State::StateDecodeFailed, StateNotice::DecodeFailed, false},
        {23, StateNotice::None, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.state);
        const KestrelEventSearch::StateReaction reaction = ReactionToPlayerState(uint32_t(row.state));
        EXPECT_EQ(reaction.notice, row.notice);
        EXPECT_EQ(reaction.controls == KestrelEventSearch::PlayControls::Stopped, row.stops);
    }
}
}  // namespace
