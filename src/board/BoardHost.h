#pragma once
#include "board/BoardTuning.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"

// What the board needs of the game above it: the tuning factors, the stage,
// the frame time and the sound table. The game registers its own host; until
// it does, and after it goes, this class itself answers: the default tuning,
// a default stage, the timer manager's frame time and the game's sound table.
class BoardHost {
public:
    BoardHost() = default;
    BoardHost(const BoardHost&) = delete;
    BoardHost& operator=(const BoardHost&) = delete;
    virtual ~BoardHost() = default;

    [[nodiscard]] virtual const BoardTuning& GetTuning() const;
    [[nodiscard]] virtual BoardStage GetCurrentStage() const;
    // Seconds of the last frame, read once per per-frame step.
    [[nodiscard]] virtual float GetFrameTime() const;
    virtual void PlaySound(const ResourceHandle<cSoundResource>& sound, bool loop);

    // The registered host, or the default one. Board code asks here each time.
    [[nodiscard]] static BoardHost& Get();
    // Borrowed; null gives the default back. A host that goes must unregister.
    static void Register(BoardHost* host);
    // Unregisters the host when it is the registered one.
    static void Forget(const BoardHost* host);
};
