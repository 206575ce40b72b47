/*
 * Renders the sounds of a "sounds" recipe into 16-bit WAV files. bakeSounds reads the whole book
 * first, then renders and writes one variant after another through writeWave.
 */
#include "core/recipe.h"
#include "sound/mixer.h"

#include <sndfile.hh>

namespace bake::sound {

namespace {

void writeWave(const std::filesystem::path& path, const Samples& samples, bool stereo) {
    std::vector<float> frames;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (stereo)
            frames.insert(frames.end(), {samples.left[i], samples.right[i]});
        else
            frames.push_back((samples.left[i] + samples.right[i]) / 2);
    }
    SndfileHandle file(path.c_str(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, stereo ? 2 : 1, sampleRate);
    const auto count = sf_count_t(frames.size());
    // Counts single values, not frames: 1000 stereo samples make 2000. A file that could not be
    // opened takes none, so that shows up here too.
    if (file.write(frames.data(), count) != count) throw std::runtime_error("cannot write " + path.string());
}

/// Writes each sound as NAME.wav, or as NAME_1.wav, NAME_2.wav... when it has variants.
void bakeSounds(Recipe& recipe) {
    const SoundBook book = readSoundBook(recipe.root());
    for (const auto& [name, sound] : book.sounds) {
        // Effects are mono, so that they can be placed in the world.
        const bool stereo = !sound.tracks.empty();
        for (int variant = 0; variant < sound.variants; ++variant) {
            // Variants count from 0 for renderSound but from 1 in file names.
            const std::string suffix = sound.variants > 1 ? "_" + std::to_string(variant + 1) : "";
            try {
                writeWave(recipe.output("sounds/" + name + suffix + ".wav"), renderSound(book, name, variant), stereo);
            } catch (const std::exception& error) {
                // Reports the error at the sound's own entry, so that the message leads to the
                // recipe.
                recipe.root()["sounds"][name].fail(error.what());
            }
        }
    }
}

const RecipeKind kind("sounds", bakeSounds);

} // namespace

} // namespace bake::sound
