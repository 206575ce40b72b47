#include "platform/scene/scene_object.h"

#include <new>
#include <vector>

namespace platform {

// The sanitizers see a use after free only in memory that is truly freed: under them, each object has a block of the
// heap's own.
#if defined(__SANITIZE_ADDRESS__)

void* SceneObject::operator new(std::size_t size) {
    return ::operator new (size, std::align_val_t{alignof(SceneObject)});
}

void SceneObject::operator delete(void* object) { ::operator delete (object, std::align_val_t{alignof(SceneObject)}); }

#else

namespace {

/// Blocks the size of a scene object, handed out in order from chunks, so that the objects made together, as a
/// clone's are, lie together. A freed block is used again before the next new one.
class ObjectPool {
public:
    void* take() {
        if (!vacant.empty()) {
            void* block = vacant.back();
            vacant.pop_back();
            return block;
        }
        if (usedOfLast == blocksPerChunk) {
            last = static_cast<std::byte*>(
                ::operator new (blocksPerChunk * sizeof(SceneObject), std::align_val_t{alignof(SceneObject)}));
            usedOfLast = 0;
        }
        return last + sizeof(SceneObject) * usedOfLast++;
    }

    void give(void* block) { vacant.push_back(block); }

    /// Like the table of references, it outlives every app, and its chunks are kept for the next objects.
    static ObjectPool& instance() {
        static auto* pool = new ObjectPool;
        return *pool;
    }

private:
    static constexpr int blocksPerChunk = 256; // a guard's objects, give or take

    std::byte* last = nullptr;
    int usedOfLast = blocksPerChunk;
    std::vector<void*> vacant;
};

} // namespace

// SceneObject is final, so every block asked for is of its size.
void* SceneObject::operator new(std::size_t) { return ObjectPool::instance().take(); }

void SceneObject::operator delete(void* object) { ObjectPool::instance().give(object); }

#endif

} // namespace platform
