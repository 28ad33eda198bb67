#pragma once

#include <QString>

// Whether this computer has a sound output a speech engine could be heard
// through: a sound server (PulseAudio or PipeWire, at its socket or named
// by PULSE_SERVER) or a sound card (ALSA, or the old OSS device). A desktop
// always has one; a server, a container or a session without audio often
// has none, and a speech engine there takes the text and is never heard.
// Plain file checks, cheap enough for the main thread.
namespace velto::SoundOutput {

// Where to look; `standard()` for this computer, other places in tests.
struct Places {
    QString runtimeFolder; // $XDG_RUNTIME_DIR
    QString pulseServer;   // $PULSE_SERVER
    QString soundCards;    // /proc/asound/cards
    QString soundDevices;  // /dev/snd
    QString ossDevice;     // /dev/dsp
    static Places standard();
};

bool found(const Places &places = Places::standard());

// What read aloud says when nothing can be heard for want of an output.
QString missingSentence();

} // namespace velto::SoundOutput
