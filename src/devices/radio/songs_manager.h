#pragma once

#include "game.h"

namespace platform {
struct SoundClip;
}

namespace game {

/// The scene's song library: every song file directly in the music folder, loaded when the scene starts. Files are
/// opened by path; one that cannot be read is skipped with a warning, so the library still completes.
class songsManager : public Component {
public:
    std::string absolutePathBuild = ".";       ///< The music folder, from the working folder.
    std::string absolutePathEditor = "Music";  ///< The folder inside the level editor.
    List<std::string> validExtensions{".ogg", ".wav"}; ///< Compared exactly, letter case included.

    std::string absolutePath;         ///< The folder in use, ending in "/" once found.
    List<Asset<SoundClip>> clips;     ///< In the order their loads finish.
    int numberOfSongs = 0;            ///< Files found.
    bool songsLoaded = false;

    void ReloadSounds();
    const List<Asset<SoundClip>>& getSongsList() const { return clips; }
    bool allSongsLoaded() const { return songsLoaded; }
    bool IsValidFileType(const std::string& fileName) const;
    void LoadFile(const std::string& path);

    void onStart() override;

private:
    Sequence loadSong(std::string path);
    void songFinished();
};

} // namespace game
