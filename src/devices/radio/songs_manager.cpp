#include "devices/radio/songs_manager.h"

#include "platform/audio/sound_clip.h"
#include "platform/data/content.h"
#include "platform/storage/files.h"

namespace game {

COMPONENT(songsManager, FIELDS(absolutePathBuild, absolutePathEditor, validExtensions),
          STATE(absolutePath, clips, numberOfSongs, songsLoaded),
          METHODS(ReloadSounds, getSongsList, allSongsLoaded, IsValidFileType, LoadFile));

namespace {

std::string fileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

} // namespace

void songsManager::onStart() { ReloadSounds(); }

/// The running game is never the level editor, so the build's folder is the one: in the working folder, or else
/// among the game's own files, where the songs that the build makes are.
void songsManager::ReloadSounds() {
    absolutePath = absolutePathBuild;
    clips.clear();
    numberOfSongs = 0;
    songsLoaded = false;
    if (!Files::exists(absolutePath)) absolutePath = findContentFolder(absolutePathBuild).value_or("");
    List<std::string> songs;
    if (!absolutePath.empty()) {
        absolutePath += "/";
        songs = Files::list(absolutePath);
        songs.removeWhere([&](const std::string& path) { return !IsValidFileType(fileNameOf(path)); });
    }
    numberOfSongs = songs.size();
    for (const std::string& path : songs)
        LoadFile(path);
    // With nothing to load the library is complete at once, so that a radio can tell that it has no songs.
    songFinished();
}

bool songsManager::IsValidFileType(const std::string& fileName) const {
    const size_t dot = fileName.rfind('.');
    return dot != std::string::npos && validExtensions.contains(fileName.substr(dot));
}

void songsManager::LoadFile(const std::string& path) { startSequence(loadSong(path)); }

/// Songs load side by side, each a frame after it is asked for. A file is opened by its path alone; one that cannot
/// be read counts as loaded, so that the library completes without it.
Sequence songsManager::loadSong(std::string path) {
    co_await nextFrame();
    try {
        const auto clip = SoundClip::streamFile(path);
        clip->name = fileNameOf(path);
        clips.add(Asset<SoundClip>(clip));
    } catch (const ContentError& error) {
        logWarning(fmt::format("A song is left out: {}", error.what()));
        --numberOfSongs;
    }
    songFinished();
}

void songsManager::songFinished() {
    if (clips.size() >= numberOfSongs) songsLoaded = true;
}

} // namespace game
