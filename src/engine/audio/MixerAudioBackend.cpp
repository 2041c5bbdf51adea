/*
 * Sounds clips through SDL_mixer. Play converts a clip to the device's format the first time it is
 * needed, keeps the result under the clip's serial, and starts it on an idle channel. channelVoice
 * links each channel to the last voice started there, which is how SetVolume and Stop find it.
 * Once a channel is reused its old voice is no longer found, so late calls for that voice do
 * nothing. Play returns 0 when no sound was started.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/platform/DebugLog.h"

namespace zorvex {
namespace {

constexpr int DEVICE_RATE = 44100;
constexpr int DEVICE_CHANNELS = 2;
constexpr int CHUNK_FRAMES = 1024;
// Enough for the music tracks of a scene and a burst of effects.
constexpr int MIXER_CHANNELS = 32;

}  // namespace

struct MixerAudioBackend::State {
  // The chunk borrows these bytes, so they must stay put while it exists. Moving the struct into
  // the map is fine, since a moved vector keeps its buffer.
  struct Converted {
    std::vector<Uint8> bytes;  // in the device's format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  int rate = DEVICE_RATE;
  Uint16 format = AUDIO_S16SYS;
  int channels = DEVICE_CHANNELS;
  std::unordered_map<uint64_t, Converted> chunks;
  std::vector<VoiceId> channelVoice = std::vector<VoiceId>(MIXER_CHANNELS, 0);
  VoiceId nextVoice = 1;
  bool warnedFull = false;

  Mix_Chunk* ChunkFor(const AudioClip& clip);
  int ChannelOf(VoiceId voice) const;
};

Mix_Chunk* MixerAudioBackend::State::ChunkFor(const AudioClip& clip) {
  auto found = chunks.find(clip.Serial());
  if (found != chunks.end()) return found->second.chunk;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.SampleRate(), format, static_cast<Uint8>(channels), rate) < 0)
    return nullptr;
  const size_t inBytes = clip.Samples().size() * sizeof(int16_t);
  Converted converted;
  // SDL converts in place, so the buffer needs room for the largest intermediate size, the input
  // length times len_mult.
  converted.bytes.resize(inBytes * static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
  if (inBytes > 0) std::memcpy(converted.bytes.data(), clip.Samples().data(), inBytes);
  cvt.len = static_cast<int>(inBytes);
  cvt.buf = converted.bytes.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return nullptr;
  // Cut to the converted length before the chunk is made, because the chunk takes its pointer and
  // size from this buffer without copying.
  converted.bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
  converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
  if (!converted.chunk) return nullptr;
  return chunks.emplace(clip.Serial(), std::move(converted)).first->second.chunk;
}

int MixerAudioBackend::State::ChannelOf(VoiceId voice) const {
  for (size_t channel = 0; channel < channelVoice.size(); ++channel)
    if (channelVoice[channel] == voice) return static_cast<int>(channel);
  return -1;
}

MixerAudioBackend::MixerAudioBackend() : state_(std::make_unique<State>()) {}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::OpenOrNone() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    DebugLog::Write(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently");
    return nullptr;
  }
  if (Mix_OpenAudio(DEVICE_RATE, AUDIO_S16SYS, DEVICE_CHANNELS, CHUNK_FRAMES) != 0) {
    DebugLog::Write(std::string("Audio: the sound device did not open (") + Mix_GetError() + "); playing silently");
    // Undoes the successful init above, so a failed open leaves the audio subsystem's count as it
    // was.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  State& s = *backend->state_;
  // The device may have opened with other settings than requested; ChunkFor must convert to the
  // actual ones or clips would play at the wrong pitch or as garbage.
  Mix_QuerySpec(&s.rate, &s.format, &s.channels);
  Mix_AllocateChannels(MIXER_CHANNELS);
  return backend;
}

// Channels are halted before their chunks are freed, and the sample bytes go last, with state_,
// after the device has closed.
MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
  for (auto& [serial, converted] : state_->chunks) Mix_FreeChunk(converted.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId MixerAudioBackend::Play(const VoiceRequest& request) {
  State& s = *state_;
  if (!request.clip) return 0;
  Mix_Chunk* chunk = s.ChunkFor(*request.clip);
  if (!chunk) return 0;
  // A free channel gets its volume before the clip starts, so no sound is
  // ever mixed at the channel's old volume.
  int channel = -1;
  for (int c = 0; c < static_cast<int>(s.channelVoice.size()) && channel < 0; ++c)
    if (!Mix_Playing(c)) channel = c;
  if (channel >= 0) {
    // Scales 0..1 to the mixer's 0..128, so 0.5 becomes 64.
    Mix_Volume(channel, static_cast<int>(std::lround(request.volume * MIX_MAX_VOLUME)));
    // A loop count of -1 repeats without end, and 0 plays the clip once.
    channel = Mix_PlayChannel(channel, chunk, request.loop ? -1 : 0);
  }
  if (channel < 0) {
    // Logged on the first failure only, so a crowded scene does not flood the log.
    if (!s.warnedFull) DebugLog::Write("Audio: every mixer channel is busy; some sounds are skipped");
    s.warnedFull = true;
    return 0;
  }
  const VoiceId voice = s.nextVoice++;
  s.channelVoice[static_cast<size_t>(channel)] = voice;
  return voice;
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume, const std::string& /*source*/) {
  const int channel = state_->ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void MixerAudioBackend::Stop(VoiceId voice, const std::string& /*source*/) {
  const int channel = state_->ChannelOf(voice);
  if (channel < 0) return;
  // With the entry cleared, a second Stop for the same voice finds no channel and returns early.
  state_->channelVoice[static_cast<size_t>(channel)] = 0;
  Mix_HaltChannel(channel);
}

}  // namespace zorvex
