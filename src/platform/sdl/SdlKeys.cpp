/*
 * Turns an SDL key press into the Windows virtual-key code that the window system puts into its
 * key messages. The keycode is tried first and settles the Latin letters; whatever it leaves goes
 * by scancode, through range arithmetic for runs of keys and then a switch for single ones.
 * Nothing is stored between calls, and 0 means that the key has no code.
 */
#include "platform/sdl/SdlKeys.h"
#include "platform/Window.h"

namespace platform::sdl {
namespace {

// The callers check the range first, so index is never negative and the cast cannot wrap.
uint32_t Offset(uint32_t first, int index) {
    return first + static_cast<uint32_t>(index);
}

uint32_t VirtualKeyFromScancode(SDL_Scancode scancode) {
    // Reached for a letter position whose keycode is not a to z, as on a Cyrillic layout; the key
    // then counts as the Latin letter of that position.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return Offset('A', scancode - SDL_SCANCODE_A);
    // SDL numbers 0 after 9, so the run stops at 9 and 0 has its own case below. Scancode 3 lies
    // two past 1, giving '1' + 2 = '3'.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return Offset('1', scancode - SDL_SCANCODE_1);
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return Offset(vk::F1, scancode - SDL_SCANCODE_F1);
    // SDL's F13 does not follow its F12, hence a second range; F15 gives vk::F12 + 1 + 2.
    if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24)
        return Offset(vk::F12 + 1, scancode - SDL_SCANCODE_F13);
    // Num Lock is not consulted: keypad 7 is vk::Numpad0 + 1 + 6 in either state.
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
        return Offset(vk::Numpad0 + 1, scancode - SDL_SCANCODE_KP_1);

    switch (scancode) {
    case SDL_SCANCODE_0:
        return '0';
    case SDL_SCANCODE_RETURN:
        return vk::Return;
    case SDL_SCANCODE_RETURN2:
        return vk::Return;
    case SDL_SCANCODE_ESCAPE:
        return vk::Escape;
    case SDL_SCANCODE_BACKSPACE:
        return vk::Back;
    case SDL_SCANCODE_TAB:
        return vk::Tab;
    case SDL_SCANCODE_SPACE:
        return vk::Space;

    case SDL_SCANCODE_MINUS:
        return vk::OemMinus;
    case SDL_SCANCODE_EQUALS:
        return vk::OemPlus;
    case SDL_SCANCODE_LEFTBRACKET:
        return vk::OemOpenBracket;
    case SDL_SCANCODE_RIGHTBRACKET:
        return vk::OemCloseBracket;
    case SDL_SCANCODE_BACKSLASH:
        return vk::OemBackslash;
    case SDL_SCANCODE_NONUSHASH:
        return vk::OemBackslash; // same place as the backslash key
    case SDL_SCANCODE_SEMICOLON:
        return vk::OemSemicolon;
    case SDL_SCANCODE_APOSTROPHE:
        return vk::OemQuote;
    case SDL_SCANCODE_GRAVE:
        return vk::OemTilde;
    case SDL_SCANCODE_COMMA:
        return vk::OemComma;
    case SDL_SCANCODE_PERIOD:
        return vk::OemPeriod;
    case SDL_SCANCODE_SLASH:
        return vk::OemSlash;
    case SDL_SCANCODE_NONUSBACKSLASH:
        return vk::Oem102;

    case SDL_SCANCODE_CAPSLOCK:
        return vk::Capital;
    case SDL_SCANCODE_PRINTSCREEN:
        return vk::Snapshot;
    case SDL_SCANCODE_SCROLLLOCK:
        return vk::Scroll;
    case SDL_SCANCODE_PAUSE:
        return vk::Pause;
    case SDL_SCANCODE_INSERT:
        return vk::Insert;
    case SDL_SCANCODE_HOME:
        return vk::Home;
    case SDL_SCANCODE_PAGEUP:
        return vk::Prior;
    case SDL_SCANCODE_DELETE:
        return vk::Delete;
    case SDL_SCANCODE_END:
        return vk::End;
    case SDL_SCANCODE_PAGEDOWN:
        return vk::Next;
    case SDL_SCANCODE_RIGHT:
        return vk::Right;
    case SDL_SCANCODE_LEFT:
        return vk::Left;
    case SDL_SCANCODE_DOWN:
        return vk::Down;
    case SDL_SCANCODE_UP:
        return vk::Up;

    case SDL_SCANCODE_NUMLOCKCLEAR:
        return vk::NumLock;
    case SDL_SCANCODE_KP_DIVIDE:
        return vk::Divide;
    case SDL_SCANCODE_KP_MULTIPLY:
        return vk::Multiply;
    case SDL_SCANCODE_KP_MINUS:
        return vk::Subtract;
    case SDL_SCANCODE_KP_PLUS:
        return vk::Add;
    case SDL_SCANCODE_KP_ENTER:
        return vk::Return;
    case SDL_SCANCODE_KP_0:
        return vk::Numpad0;
    case SDL_SCANCODE_KP_PERIOD:
        return vk::Decimal;

    case SDL_SCANCODE_APPLICATION:
        return vk::Apps;
    case SDL_SCANCODE_MENU:
        return vk::Apps;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
        return vk::Control;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
        return vk::Shift;
    // Both sides must give vk::Menu: TranslateKey compares against it to report an Alt release as
    // a system key.
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
        return vk::Menu;
    case SDL_SCANCODE_LGUI:
        return vk::LWin;
    case SDL_SCANCODE_RGUI:
        return vk::RWin;
    // TranslateKey drops a key that gives 0, so no message is posted for it.
    default:
        return 0;
    }
}

} // namespace

uint32_t VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode) {
    // On a French layout the key in the Q position has keycode SDLK_a and so gives 'A', where its
    // scancode would give 'Q'.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<uint32_t>(key - SDLK_a) + 'A';
    return VirtualKeyFromScancode(scancode);
}

} // namespace platform::sdl
