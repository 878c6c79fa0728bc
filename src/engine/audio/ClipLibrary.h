#pragma once
// Loads audio clips by resource path: "Music/jesus" is Music/jesus.ogg (or .wav) and
// "Sound/tap" is Sound/tap.wav (or .ogg), read through the game's ResourceReader. Clips are
// shared while in use and loaded again after the last user lets go. A missing or broken
// clip is reported once with its path and plays as silence; it never stops the game.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "resource/ResourceReader.h"

namespace hd {

class AudioClip;
class AudioMixer;

class ClipLibrary {
public:
    using Reporter = std::function<void(const std::string& message)>;

    // Reports go to stderr unless a reporter is given.
    ClipLibrary(const ResourceReader& reader, const AudioMixer& mixer, Reporter reporter = {});

    // Never null.
    std::shared_ptr<AudioClip> Get(const std::string& path);

private:
    std::shared_ptr<AudioClip> load(const std::string& path);
    void report(const std::string& path, const std::string& message);

    const ResourceReader& reader;
    const AudioMixer& mixer;
    Reporter reporter;
    std::map<std::string, std::weak_ptr<AudioClip>> cache;
    std::set<std::string> reported;
};

}  // namespace hd
