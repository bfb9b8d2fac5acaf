/*
 * Translates SDL scancodes and mouse button masks into DirectInput key codes and button bytes.
 * Both searches and the keyboard read work from one constant table of pairs, so a key added there
 * is known to all of them. Each scancode appears once, but a few DirectInput codes appear twice,
 * which makes the order of the pairs matter when searching from code to scancode. The mouse
 * conversion stands apart and uses no table entry.
 */
#include "platform/sdl/SdlInputKeys.h"
#include "platform/InputDevice.h"
#include <SDL_mouse.h>
#include <SDL_scancode.h>
#include <array>

namespace platform::sdl {
namespace {

// Stores the scancode as a plain int, the type the searches and SDL's keyboard state index use.
// Being constexpr, it lets the whole table be built at compile time.
constexpr ScancodeKey Key(SDL_Scancode scancode, uint8_t dik) {
    return {static_cast<int>(scancode), dik};
}

// Both sides name a key's position, not the character it types, so the pairs hold for every
// keyboard layout: on a French keyboard the key at SDL_SCANCODE_Q types A and still maps to
// dik::Q. Return, Backslash, Mute and Apps each have two scancodes. Holding either one marks the
// key as down, because the keyboard read only sets keys and never clears one. The pair that stands
// first is the one ScancodeFromDik returns, so keep the preferred scancode above its alternative.
// The array takes its size from the list, so a new key needs only its own row.
constexpr std::array kKeys = {
    Key(SDL_SCANCODE_ESCAPE, dik::Escape),
    Key(SDL_SCANCODE_1, dik::Key1),
    Key(SDL_SCANCODE_2, dik::Key2),
    Key(SDL_SCANCODE_3, dik::Key3),
    Key(SDL_SCANCODE_4, dik::Key4),
    Key(SDL_SCANCODE_5, dik::Key5),
    Key(SDL_SCANCODE_6, dik::Key6),
    Key(SDL_SCANCODE_7, dik::Key7),
    Key(SDL_SCANCODE_8, dik::Key8),
    Key(SDL_SCANCODE_9, dik::Key9),
    Key(SDL_SCANCODE_0, dik::Key0),
    Key(SDL_SCANCODE_MINUS, dik::Minus),
    Key(SDL_SCANCODE_EQUALS, dik::Equals),
    Key(SDL_SCANCODE_BACKSPACE, dik::Back),
    Key(SDL_SCANCODE_TAB, dik::Tab),
    Key(SDL_SCANCODE_Q, dik::Q),
    Key(SDL_SCANCODE_W, dik::W),
    Key(SDL_SCANCODE_E, dik::E),
    Key(SDL_SCANCODE_R, dik::R),
    Key(SDL_SCANCODE_T, dik::T),
    Key(SDL_SCANCODE_Y, dik::Y),
    Key(SDL_SCANCODE_U, dik::U),
    Key(SDL_SCANCODE_I, dik::I),
    Key(SDL_SCANCODE_O, dik::O),
    Key(SDL_SCANCODE_P, dik::P),
    Key(SDL_SCANCODE_LEFTBRACKET, dik::LBracket),
    Key(SDL_SCANCODE_RIGHTBRACKET, dik::RBracket),
    Key(SDL_SCANCODE_RETURN, dik::Return),
    Key(SDL_SCANCODE_RETURN2, dik::Return),
    Key(SDL_SCANCODE_LCTRL, dik::LControl),
    Key(SDL_SCANCODE_A, dik::A),
    Key(SDL_SCANCODE_S, dik::S),
    Key(SDL_SCANCODE_D, dik::D),
    Key(SDL_SCANCODE_F, dik::F),
    Key(SDL_SCANCODE_G, dik::G),
    Key(SDL_SCANCODE_H, dik::H),
    Key(SDL_SCANCODE_J, dik::J),
    Key(SDL_SCANCODE_K, dik::K),
    Key(SDL_SCANCODE_L, dik::L),
    Key(SDL_SCANCODE_SEMICOLON, dik::Semicolon),
    Key(SDL_SCANCODE_APOSTROPHE, dik::Apostrophe),
    Key(SDL_SCANCODE_GRAVE, dik::Grave),
    Key(SDL_SCANCODE_LSHIFT, dik::LShift),
    Key(SDL_SCANCODE_BACKSLASH, dik::Backslash),
    Key(SDL_SCANCODE_NONUSHASH, dik::Backslash), // the ISO key left of Enter sits where backslash does
    Key(SDL_SCANCODE_Z, dik::Z),
    Key(SDL_SCANCODE_X, dik::X),
    Key(SDL_SCANCODE_C, dik::C),
    Key(SDL_SCANCODE_V, dik::V),
    Key(SDL_SCANCODE_B, dik::B),
    Key(SDL_SCANCODE_N, dik::N),
    Key(SDL_SCANCODE_M, dik::M),
    Key(SDL_SCANCODE_COMMA, dik::Comma),
    Key(SDL_SCANCODE_PERIOD, dik::Period),
    Key(SDL_SCANCODE_SLASH, dik::Slash),
    Key(SDL_SCANCODE_RSHIFT, dik::RShift),
    Key(SDL_SCANCODE_KP_MULTIPLY, dik::Multiply),
    Key(SDL_SCANCODE_LALT, dik::LMenu),
    Key(SDL_SCANCODE_SPACE, dik::Space),
    Key(SDL_SCANCODE_CAPSLOCK, dik::Capital),
    Key(SDL_SCANCODE_F1, dik::F1),
    Key(SDL_SCANCODE_F2, dik::F2),
    Key(SDL_SCANCODE_F3, dik::F3),
    Key(SDL_SCANCODE_F4, dik::F4),
    Key(SDL_SCANCODE_F5, dik::F5),
    Key(SDL_SCANCODE_F6, dik::F6),
    Key(SDL_SCANCODE_F7, dik::F7),
    Key(SDL_SCANCODE_F8, dik::F8),
    Key(SDL_SCANCODE_F9, dik::F9),
    Key(SDL_SCANCODE_F10, dik::F10),
    Key(SDL_SCANCODE_NUMLOCKCLEAR, dik::NumLock),
    Key(SDL_SCANCODE_SCROLLLOCK, dik::Scroll),
    Key(SDL_SCANCODE_KP_7, dik::Numpad7),
    Key(SDL_SCANCODE_KP_8, dik::Numpad8),
    Key(SDL_SCANCODE_KP_9, dik::Numpad9),
    Key(SDL_SCANCODE_KP_MINUS, dik::Subtract),
    Key(SDL_SCANCODE_KP_4, dik::Numpad4),
    Key(SDL_SCANCODE_KP_5, dik::Numpad5),
    Key(SDL_SCANCODE_KP_6, dik::Numpad6),
    Key(SDL_SCANCODE_KP_PLUS, dik::Add),
    Key(SDL_SCANCODE_KP_1, dik::Numpad1),
    Key(SDL_SCANCODE_KP_2, dik::Numpad2),
    Key(SDL_SCANCODE_KP_3, dik::Numpad3),
    Key(SDL_SCANCODE_KP_0, dik::Numpad0),
    Key(SDL_SCANCODE_KP_PERIOD, dik::Decimal),
    Key(SDL_SCANCODE_NONUSBACKSLASH, dik::Oem102),
    Key(SDL_SCANCODE_F11, dik::F11),
    Key(SDL_SCANCODE_F12, dik::F12),
    Key(SDL_SCANCODE_F13, dik::F13),
    Key(SDL_SCANCODE_F14, dik::F14),
    Key(SDL_SCANCODE_F15, dik::F15),
    Key(SDL_SCANCODE_INTERNATIONAL2, dik::Kana),
    Key(SDL_SCANCODE_INTERNATIONAL1, dik::AbntC1), // the Japanese "ro" key has the same scan code
    Key(SDL_SCANCODE_INTERNATIONAL4, dik::Convert),
    Key(SDL_SCANCODE_INTERNATIONAL5, dik::NoConvert),
    Key(SDL_SCANCODE_INTERNATIONAL3, dik::Yen),
    Key(SDL_SCANCODE_KP_EQUALS, dik::NumpadEquals),
    Key(SDL_SCANCODE_AUDIOPREV, dik::PrevTrack),
    Key(SDL_SCANCODE_AUDIONEXT, dik::NextTrack),
    Key(SDL_SCANCODE_KP_ENTER, dik::NumpadEnter),
    Key(SDL_SCANCODE_RCTRL, dik::RControl),
    Key(SDL_SCANCODE_MUTE, dik::Mute),
    Key(SDL_SCANCODE_AUDIOMUTE, dik::Mute),
    Key(SDL_SCANCODE_AUDIOPLAY, dik::PlayPause),
    Key(SDL_SCANCODE_AUDIOSTOP, dik::MediaStop),
    Key(SDL_SCANCODE_VOLUMEDOWN, dik::VolumeDown),
    Key(SDL_SCANCODE_VOLUMEUP, dik::VolumeUp),
    Key(SDL_SCANCODE_KP_COMMA, dik::NumpadComma),
    Key(SDL_SCANCODE_KP_DIVIDE, dik::Divide),
    Key(SDL_SCANCODE_PRINTSCREEN, dik::SysRq),
    Key(SDL_SCANCODE_RALT, dik::RMenu),
    Key(SDL_SCANCODE_PAUSE, dik::Pause),
    Key(SDL_SCANCODE_HOME, dik::Home),
    Key(SDL_SCANCODE_UP, dik::Up),
    Key(SDL_SCANCODE_PAGEUP, dik::Prior),
    Key(SDL_SCANCODE_LEFT, dik::Left),
    Key(SDL_SCANCODE_RIGHT, dik::Right),
    Key(SDL_SCANCODE_END, dik::End),
    Key(SDL_SCANCODE_DOWN, dik::Down),
    Key(SDL_SCANCODE_PAGEDOWN, dik::Next),
    Key(SDL_SCANCODE_INSERT, dik::Insert),
    Key(SDL_SCANCODE_DELETE, dik::Delete),
    Key(SDL_SCANCODE_LGUI, dik::LWin),
    Key(SDL_SCANCODE_RGUI, dik::RWin),
    Key(SDL_SCANCODE_APPLICATION, dik::Apps),
    Key(SDL_SCANCODE_MENU, dik::Apps),
    Key(SDL_SCANCODE_POWER, dik::Power),
    Key(SDL_SCANCODE_SLEEP, dik::Sleep),
};

} // namespace

std::span<const ScancodeKey> ScancodeKeys() {
    // The span looks straight into the constant table, which lives as long as the program, so
    // callers may keep it. The keyboard read walks it and checks each scancode against the length
    // of SDL's state array before indexing.
    return kKeys;
}

uint8_t DikFromScancode(int scancode) {
    // A linear search is enough to give one answer, since no scancode is listed twice.
    // SDL_SCANCODE_RETURN2 gives dik::Return, just as SDL_SCANCODE_RETURN does.
    for (const ScancodeKey& key : kKeys)
        if (key.scancode == scancode) return key.dik;
    // DirectInput's key codes start at 1 with Escape, so 0 can stand for a scancode without a
    // counterpart.
    return 0;
}

int ScancodeFromDik(uint8_t dik) {
    // The first match wins, so the way back is not always exact: SDL_SCANCODE_RETURN2 becomes
    // dik::Return, and that becomes SDL_SCANCODE_RETURN.
    for (const ScancodeKey& key : kKeys)
        if (key.dik == dik) return key.scancode;
    // SDL's unknown scancode has no row in the table, so callers can tell it from a found key.
    return SDL_SCANCODE_UNKNOWN;
}

std::array<uint8_t, 4> MouseButtonsFromSdl(uint32_t buttonMask) {
    // The order is DirectInput's: left, right, middle, then the first extra button. SDL numbers
    // the middle button before the right one, so shifting the mask by the index would swap those
    // two. A second extra button has no place in the four bytes and is dropped.
    constexpr uint32_t kMasks[] = {SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, SDL_BUTTON_MMASK, SDL_BUTTON_X1MASK};
    std::array<uint8_t, 4> buttons{};
    // DirectInput marks a held button by the high bit of its byte. With left and right held SDL's
    // mask is 1 + 4 = 5, which gives 0x80, 0x80, 0, 0.
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i] = (buttonMask & kMasks[i]) != 0 ? 0x80 : 0;
    return buttons;
}

} // namespace platform::sdl
