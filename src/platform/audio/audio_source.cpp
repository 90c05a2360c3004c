/*
 * Tracks playback by a mark, the progress at a known real time, and passes the same commands on to
 * the mixer. State::Playing implies a clip, since Play refuses null and SetClip stops first.
 */
#include "platform/audio/audio_source.h"

#include "platform/scene/time.h"

namespace ink {

void AudioSource::SetClip(const AudioClip* value) {
  Stop();
  clip = value;
}

void AudioSource::Play() {
  Stop();
  if (clip == nullptr || !IsRunning()) return;
  state = State::Playing;
  markProgress = 0;
  markTime = Time::Real();
  voice = Mixer::Instance().Play(*clip, settings);
}

void AudioSource::Stop() {
  state = State::Stopped;
  Mixer::Instance().Stop(std::exchange(voice, 0));
}

void AudioSource::Pause() {
  CatchUp();
  if (state != State::Playing) return;
  state = State::Paused;
  Mixer::Instance().SetPaused(voice, true);
}

void AudioSource::Resume() {
  if (state != State::Paused) return;
  state = State::Playing;
  markTime = Time::Real();
  Mixer::Instance().SetPaused(voice, false);
}

bool AudioSource::IsPlaying() const {
  return state == State::Playing && (settings.looping || Progress() < clip->Length());
}

void AudioSource::Adjust(const Mixer::Settings& wanted) {
  // Must run before the settings change, as Progress() applies the current pitch to all the time
  // since the mark.
  CatchUp();
  settings = wanted;
  Mixer::Instance().Adjust(voice, settings);
}

double AudioSource::Progress() const { return markProgress + (Time::Real() - markTime) * settings.pitch; }

void AudioSource::CatchUp() {
  if (state != State::Playing) return;
  if (!IsPlaying()) state = State::Stopped;
  // Drops finished repeats: if a 1 second loop stops looping after 3.4 seconds, it counts as 0.4
  // in and plays out the remaining 0.6.
  markProgress = std::fmod(Progress(), clip->Length());
  markTime = Time::Real();
}

}  // namespace ink
