#pragma once
// A sound: mono 16-bit PCM at its own sample rate. Clips never change once
// made and are shared by the sources that play them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zorvex {

class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples);
  static std::shared_ptr<const AudioClip> Create(std::string name, int sampleRate, std::vector<int16_t> samples) {
    return std::make_shared<const AudioClip>(std::move(name), sampleRate, std::move(samples));
  }

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sampleRate_; }
  const std::vector<int16_t>& Samples() const { return samples_; }
  float LengthSeconds() const {
    return sampleRate_ > 0 ? static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_) : 0.0f;
  }
  // Unique for the process; backends key their converted copies by it.
  uint64_t Serial() const { return serial_; }

 private:
  std::string name_;
  int sampleRate_;
  std::vector<int16_t> samples_;
  uint64_t serial_;
};

}  // namespace zorvex
