// Sound generator: synthesises every effect of the game's sound table and the
// ambient score (one looping track per mood), encodes them as Ogg Vorbis or
// WAV, and checks decoded files by the numbers (length, peak, DC, loop seam).
// Everything is drawn from fixed seeds, so a run always writes the same files.
//
//   gen_audio <datadir>          write <datadir>/sound/* and <datadir>/music/*
//   gen_audio --check <datadir>  load every file through SDL_mixer and report
//
// Regenerate the shipped files from the repository root:
//   cmake --build <builddir> --target gen_audio && ./<builddir>/tools/gen_audio data
//   ./<builddir>/tools/gen_audio --check data
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisenc.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Sample rate for every synthesised buffer, both file encoders and the mixer opened in check. Each
// length in samples is derived from it, and so is the 20 ms window of 882 frames in measure, which
// is written as a literal.
const int SR = 44100;
const double PI = 3.14159265358979323846;
const double TWO_PI = 2.0 * PI;

// ---------------------------------------------------------------- basics

class Rng {
public:
    // The seed is multiplied and offset by one before use, so seed 0 still starts from a nonzero
    // state. An xorshift state of zero would stay zero forever.
    explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 1) {}
    // One xorshift64 step with shifts 13, 7 and 17. Each call changes the shared state, so the
    // order of calls decides every later value.
    uint64_t next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    // Keeps the top 53 bits and scales them into [0, 1). The result can be 0 but never reaches 1.
    double uni() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    // Maps uni onto [-1, 1), the white-noise source used throughout.
    double bip() { return uni() * 2.0 - 1.0; }
    // Because uni stays below 1, a positive n gives 0 to n-1. For example, below(5) gives 0..4.
    int below(int n) { return int(uni() * n); }

private:
    uint64_t s;
};

// Equal-tempered pitch: MIDI 69 is 440 Hz and 12 steps make an octave. For example, 81 gives 880
// Hz and 57 gives 220 Hz.
double mtof(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Raised-cosine ramp 0..1 over x in 0..1.
double smooth(double x) {
    // Clamps outside 0..1. Callers can pass negative or overlong ratios (times before an onset,
    // past a fade) and get 0 or 1.
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    return 0.5 - 0.5 * std::cos(PI * x);
}

// Band-limiting correction for a naive sawtooth's jump.
double polyBlep(double t, double dt) {
    // t is the phase in [0, 1) and dt is the per-sample phase step. Within one sample after the
    // jump the returned correction rises from -1 to 0. Worked example: dt 0.01 and t 0.005 give t'
    // 0.5, so the result is 0.5+0.5-0.25-1 = -0.25.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    // The mirror case, within one sample before the jump. The correction rises from 0 towards +1
    // as t approaches 1.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    // Away from the discontinuity the naive waveform is left untouched.
    return 0.0;
}

// Trapezoidal state-variable filter: stable under fast cutoff changes.
class Svf {
public:
    void set(double fc, double q) {
        // Limits the cutoff to 10 Hz .. 0.45·SR (19845 Hz), because tan(PI·fc/SR) grows without
        // bound as fc nears half the sample rate.
        fc = std::min(std::max(fc, 10.0), SR * 0.45);
        g = std::tan(PI * fc / SR);
        // q sets the damping k = 1/q. A higher q gives a narrower, more resonant band.
        k = 1.0 / q;
        a1 = 1.0 / (1.0 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    // Processes one sample and leaves the three outputs in the public fields. The integrator state
    // ic1 and ic2 carries over between calls, so each signal stream needs its own Svf.
    void run(double v0) {
        double v3 = v0 - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        // Trapezoidal integrator update. The state becomes twice the new output minus the old
        // state.
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        low = v2;
        band = v1;
        // The high-pass output is reconstructed from the input minus the damped band and the low
        // outputs.
        high = v0 - k * v1 - v2;
    }
    double low = 0, band = 0, high = 0;

private:
    double g = 0, k = 1, a1 = 0, a2 = 0, a3 = 0, ic1 = 0, ic2 = 0;
};

// ---------------------------------------------------------------- files

bool writeAll(FILE* f, const void* p, size_t n) { return n == 0 || fwrite(p, 1, n, f) == n; }

// Writes a 44-byte RIFF header followed by 16-bit little-endian mono PCM at SR.
bool writeWav(const std::string& path, const std::vector<float>& mono) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    // Two bytes per sample. The RIFF size field then counts the 36 header bytes after it plus the
    // data.
    uint32_t dataBytes = uint32_t(mono.size() * 2);
    auto u32 = [&](uint32_t v) {
        uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        return writeAll(f, b, 4);
    };
    auto u16 = [&](uint16_t v) {
        uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
        return writeAll(f, b, 2);
    };
    // Format fields in order: PCM (1), one channel, SR, byte rate SR·2, block align 2, 16 bits per
    // sample. The && chain stops at the first failed write.
    bool ok = writeAll(f, "RIFF", 4) && u32(36 + dataBytes) && writeAll(f, "WAVEfmt ", 8) && u32(16) && u16(1) &&
              u16(1) && u32(SR) && u32(SR * 2) && u16(2) && u16(16) && writeAll(f, "data", 4) && u32(dataBytes);
    for (size_t i = 0; ok && i < mono.size(); i++) {
        // Clamps to [-1, 1] and scales by 32767, so +1 and -1 map to ±32767 and the int16 cast
        // cannot wrap.
        double v = std::min(std::max(double(mono[i]), -1.0), 1.0);
        int16_t s = int16_t(std::lround(v * 32767.0));
        // The loop condition checks ok, so writing stops after the first short write.
        ok = u16(uint16_t(s));
    }
    // A buffered write can first fail at close, so the fclose result counts towards success.
    if (fclose(f) != 0) ok = false;
    return ok;
}

// Ogg Vorbis through libvorbisenc; a fixed stream serial keeps the bytes reproducible.
bool writeOgg(const std::string& path, const std::vector<float>& interleaved, int channels, float quality) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // Variable-bitrate set-up. On failure only the info struct exists, so only it is cleared
    // before the file is closed.
    if (vorbis_encode_init_vbr(&vi, channels, SR, quality) != 0) {
        vorbis_info_clear(&vi);
        fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "velkaran gen_audio");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // A fixed serial number, so repeated runs produce identical streams.
    ogg_stream_init(&os, 0x56656c6b);
    ogg_page og;
    ogg_packet op, hc, hcode;
    // The identification, comment and codebook headers must come before any audio packet.
    vorbis_analysis_headerout(&vd, &vc, &op, &hc, &hcode);
    ogg_stream_packetin(&os, &op);
    ogg_stream_packetin(&os, &hc);
    ogg_stream_packetin(&os, &hcode);
    bool ok = true;
    // Flushing here forces the header packets onto their own pages, so the audio starts on a fresh
    // page as Ogg Vorbis requires.
    while (ok && ogg_stream_flush(&os, &og))
        ok = writeAll(f, og.header, og.header_len) && writeAll(f, og.body, og.body_len);

    // Integer division: a trailing partial frame in a buffer whose size is not a multiple of
    // channels would be dropped.
    size_t frames = interleaved.size() / channels;
    size_t pos = 0;
    bool eos = false;
    // Each pass feeds at most 1024 frames. Once everything is fed, a write of 0 frames tells the
    // encoder the input has ended, and it emits the final packets with the end-of-stream flag.
    while (ok && !eos) {
        size_t n = std::min<size_t>(1024, frames - pos);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            // The encoder takes planar per-channel buffers, so the interleaved input is split
            // here.
            float** buf = vorbis_analysis_buffer(&vd, int(n));
            for (size_t i = 0; i < n; i++)
                for (int c = 0; c < channels; c++) buf[c][i] = interleaved[(pos + i) * channels + c];
            vorbis_analysis_wrote(&vd, int(n));
            pos += n;
        }
        // Drains the encoder chain: analysed blocks become packets, packets go into the stream,
        // and full pages go to the file.
        while (ok && vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (ok && vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ok && ogg_stream_pageout(&os, &og)) {
                    ok = writeAll(f, og.header, og.header_len) && writeAll(f, og.body, og.body_len);
                    // The end-of-stream page ends the outer loop after this drain.
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
        // After the end-of-input pass has been drained the loop stops even without an
        // end-of-stream page. The final flush below writes whatever is left.
        if (n == 0) eos = true;
    }
    // Writes any partly filled last page that pageout held back.
    while (ok && ogg_stream_flush(&os, &og))
        ok = writeAll(f, og.header, og.header_len) && writeAll(f, og.body, og.body_len);
    // Releases encoder state in the reverse order of set-up.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    if (fclose(f) != 0) ok = false;
    return ok;
}

// ---------------------------------------------------------------- effects

// Zero mean without moving the ends: the offset is taken out under a Hann
// window, so a sound that starts and ends at rest still does.
void removeDc(std::vector<float>& x) {
    // Fewer than three samples are skipped, because the Hann window would sum to zero (n = 2) or
    // divide by zero (n = 1).
    size_t n = x.size();
    if (n < 3) return;
    double sum = 0, wsum = 0;
    std::vector<double> w(n);
    for (size_t i = 0; i < n; i++) {
        // The window is 0 at both ends. Subtracting k·w[i] therefore removes exactly the sum
        // without touching the first or last sample.
        w[i] = 0.5 - 0.5 * std::cos(TWO_PI * double(i) / double(n - 1));
        sum += x[i];
        wsum += w[i];
    }
    // Worked example: n = 3 and x = {0, 0.3, 0} give w = {0, 1, 0}, so k = 0.3 and x becomes {0,
    // 0, 0}.
    double k = sum / wsum;
    for (size_t i = 0; i < n; i++) x[i] = float(x[i] - k * w[i]);
}

void fadeEdges(std::vector<float>& x, double inMs, double outMs) {
    size_t n = x.size();
    // Millisecond lengths become sample counts. For example, 8 ms is 352 samples.
    size_t a = size_t(inMs * SR / 1000.0), b = size_t(outMs * SR / 1000.0);
    // Raised-cosine fade-in that starts from exactly zero. A length of 0 skips the loop and so
    // never divides by zero.
    for (size_t i = 0; i < a && i < n; i++) x[i] *= float(smooth(double(i) / a));
    // Mirrored fade-out: the last sample gets gain 0. Both loops stop at n, so a fade longer than
    // the buffer only touches what exists.
    for (size_t i = 0; i < b && i < n; i++) x[n - 1 - i] *= float(smooth(double(i) / b));
}

// Scales so the largest magnitude equals peak. An all-zero buffer is returned unchanged.
void normalise(std::vector<float>& x, double peak) {
    double m = 0;
    for (float v : x) m = std::max(m, double(std::fabs(v)));
    if (m <= 0) return;
    for (float& v : x) v = float(v * peak / m);
}

// A partial's frequency is the fundamental times ratio, starting at amplitude amp. decayMs is the
// time constant in milliseconds: the partial falls to 1/e after that long.
struct Partial {
    double ratio, amp, decayMs;
};

// A struck tone: sine partials with their own exponential decays, an
// optional pitch glide and a short filtered noise transient.
void addStrike(std::vector<float>& out, double atMs, double freq, const std::vector<Partial>& parts, double amp,
               double glide, double glideMs, double noiseAmp, double noiseMs, double noiseHz, Rng& rng) {
    // The strike is mixed in from its start sample to the end of out and is cut there. A start at
    // or past the end adds nothing.
    size_t start = size_t(atMs * SR / 1000.0);
    std::vector<double> ph(parts.size(), 0.0);
    Svf nf;
    nf.set(noiseHz, 0.9);
    for (size_t i = start; i < out.size(); i++) {
        double t = double(i - start) / SR;
        // The pitch starts at freq·(1+glide) and settles to freq with time constant glideMs.
        // Example: glide 0.02 at 2200 Hz starts near 2244 Hz.
        double f = freq * (1.0 + glide * std::exp(-t * 1000.0 / glideMs));
        // A 0.8 ms raised-cosine onset keeps the first sample from jumping.
        double att = smooth(t / 0.0008);
        double v = 0;
        for (size_t p = 0; p < parts.size(); p++) {
            // Per-partial phase accumulation, so the gliding frequency bends pitch without phase
            // jumps.
            ph[p] += TWO_PI * f * parts[p].ratio / SR;
            v += parts[p].amp * std::exp(-t * 1000.0 / parts[p].decayMs) * std::sin(ph[p]);
        }
        // The shared rng advances once per sample. Two strikes fed from one generator therefore
        // get different noise.
        nf.run(rng.bip());
        v += noiseAmp * nf.band * std::exp(-t * 1000.0 / noiseMs);
        out[i] += float(amp * att * v);
    }
}

// Short struck sound of length ms. It uses a 6 ms glide and a 2.5 ms noise transient. If
// secondTickMs is positive, a second strike 12% higher in pitch (about two semitones) at 0.7 level
// follows at that time.
std::vector<float> makeClick(double ms, double freq, const std::vector<Partial>& parts, double glide, double noise,
                             double noiseHz, uint64_t seed, double secondTickMs = -1) {
    Rng rng(seed);
    std::vector<float> x(size_t(ms * SR / 1000.0), 0.0f);
    addStrike(x, 0, freq, parts, 1.0, glide, 6, noise, 2.5, noiseHz, rng);
    if (secondTickMs > 0) addStrike(x, secondTickMs, freq * 1.12, parts, 0.7, glide, 6, noise, 2.5, noiseHz, rng);
    // The steps run in this order because removeDc leaves the faded ends in place and normalise
    // must come last to hit exactly 0.5.
    fadeEdges(x, 0.3, 8);
    removeDc(x);
    normalise(x, 0.5);
    return x;
}

// Small stereo room for effects that ring out.
void roomStereo(const std::vector<float>& in, std::vector<float>& l, std::vector<float>& r, double wet) {
    // The comb lengths differ per side by 23 samples, so left and right decorrelate into a stereo
    // image.
    const int combL[4] = {1557, 1617, 1491, 1422}, combR[4] = {1580, 1640, 1514, 1445};
    std::vector<float> bl[4], br[4];
    size_t pl[4] = {0}, pr[4] = {0};
    for (int c = 0; c < 4; c++) {
        bl[c].assign(combL[c], 0.0f);
        br[c].assign(combR[c], 0.0f);
    }
    l.assign(in.size(), 0.0f);
    r.assign(in.size(), 0.0f);
    for (size_t i = 0; i < in.size(); i++) {
        double x = in[i], ol = 0, orr = 0;
        for (int c = 0; c < 4; c++) {
            double yl = bl[c][pl[c]], yr = br[c][pr[c]];
            // Each comb stores the input plus its own delayed output times 0.78, so an echo loses
            // about 22% per round trip of roughly 1400–1640 samples.
            bl[c][pl[c]] = float(x + yl * 0.78);
            br[c][pr[c]] = float(x + yr * 0.78);
            pl[c] = (pl[c] + 1) % bl[c].size();
            pr[c] = (pr[c] + 1) % br[c].size();
            ol += yl;
            orr += yr;
        }
        // Dry signal plus the average of the four combs, weighted by wet.
        l[i] = float(x + wet * ol * 0.25);
        r[i] = float(x + wet * orr * 0.25);
    }
}

// Assumes r is at least as long as l and emits L,R pairs.
std::vector<float> interleave(const std::vector<float>& l, const std::vector<float>& r) {
    std::vector<float> o(l.size() * 2);
    for (size_t i = 0; i < l.size(); i++) {
        o[2 * i] = l[i];
        o[2 * i + 1] = r[i];
    }
    return o;
}

// Takes copies by value. Peak normalisation uses one gain from the louder channel of both, which
// keeps the left/right balance.
std::vector<float> stereoFinish(std::vector<float> l, std::vector<float> r, double fadeOutMs, double peak) {
    fadeEdges(l, 0.5, fadeOutMs);
    fadeEdges(r, 0.5, fadeOutMs);
    removeDc(l);
    removeDc(r);
    double m = 0;
    for (size_t i = 0; i < l.size(); i++) m = std::max({m, double(std::fabs(l[i])), double(std::fabs(r[i]))});
    for (size_t i = 0; i < l.size(); i++) {
        l[i] = float(l[i] * peak / m);
        r[i] = float(r[i] * peak / m);
    }
    return interleave(l, r);
}

// Bright chord of bell strikes rising through a major triad.
std::vector<float> makeEndTurnChime() {
    // A fixed seed, so the noise transients are identical on every run.
    Rng rng(1201);
    std::vector<float> x(size_t(1.9 * SR), 0.0f);
    // Bell recipe: the inharmonic 2.76 and 5.40 partials decay faster than the fundamental and
    // octave.
    const std::vector<Partial> bell = {{1.0, 1.0, 900}, {2.0, 0.45, 520}, {2.76, 0.25, 300}, {5.40, 0.08, 120}};
    const double notes[4] = {72, 79, 84, 88};
    // The MIDI notes 72, 79, 84 and 88 form C–G–C–E, struck 85 ms apart at levels 0.9, 0.8, 0.7
    // and 0.6. Glide is 0, so the 1 ms glide time has no effect.
    for (int k = 0; k < 4; k++) addStrike(x, 85.0 * k, mtof(notes[k]), bell, 0.9 - 0.1 * k, 0, 1, 0.15, 3, 3000, rng);
    std::vector<float> l, r;
    roomStereo(x, l, r, 0.35);
    return stereoFinish(l, r, 250, 0.6);
}

// Two short low buzzes: a band-limited square pair beating against itself.
std::vector<float> makeErrorBuzz() {
    // Two square waves at 110 and 116.5 Hz beat at their 6.5 Hz difference.
    std::vector<float> x(size_t(0.34 * SR), 0.0f);
    const double freqs[2] = {110.0, 116.5};
    // The second oscillator starts 0.3 cycle ahead, so the edges of the two waves do not coincide
    // at the start.
    double ph[2] = {0, 0.3};
    Svf lp;
    lp.set(2200, 0.7);
    for (size_t i = 0; i < x.size(); i++) {
        double t = double(i) / SR;
        double v = 0;
        for (int o = 0; o < 2; o++) {
            double dt = freqs[o] / SR;
            ph[o] += dt;
            if (ph[o] >= 1) ph[o] -= 1;
            // p2 is the phase shifted by half a cycle and wrapped into [0, 1), so the square's
            // falling edge at 0.5 gets its own polyBlep correction, subtracted.
            double p2 = ph[o] + 0.5 - std::floor(ph[o] + 0.5);
            v += (ph[o] < 0.5 ? 1.0 : -1.0) + polyBlep(ph[o], dt) - polyBlep(p2, dt);
        }
        // Low-pass at 2.2 kHz softens the square. The 0.5 factor halves the sum of two ±1 waves.
        lp.run(v * 0.5);
        double env = 0;
        // Two bursts, 0–140 ms and 180–340 ms, each with a 6 ms rise and a 25 or 40 ms fall. The
        // 40 ms gap between them is silent.
        if (t < 0.14)
            env = smooth(t / 0.006) * smooth((0.14 - t) / 0.025);
        else if (t >= 0.18 && t < 0.34)
            env = smooth((t - 0.18) / 0.006) * smooth((0.34 - t) / 0.04);
        x[i] = float(lp.low * env);
    }
    fadeEdges(x, 0.5, 5);
    removeDc(x);
    normalise(x, 0.55);
    return x;
}

// A falling "bwoop": a soft square-ish tone sliding down an octave.
std::vector<float> makeStupidBlip() {
    // Length 240 ms. The envelope reaches zero exactly at the buffer end, so fadeEdges is not
    // needed.
    std::vector<float> x(size_t(0.24 * SR), 0.0f);
    double ph = 0;
    for (size_t i = 0; i < x.size(); i++) {
        double t = double(i) / SR;
        // The pitch halves over 180 ms and then holds at 440 Hz. Example: at t = 0.09 s it is
        // 880·0.5^0.5 ≈ 622 Hz.
        double f = 880.0 * std::pow(0.5, std::min(t / 0.18, 1.0));
        ph += TWO_PI * f / SR;
        // Mostly sine, with a weak third and second harmonic for a slightly hollow colour.
        double v = std::sin(ph) + 0.25 * std::sin(3 * ph) / 3.0 + 0.1 * std::sin(2 * ph);
        double env = smooth(t / 0.004) * smooth((0.24 - t) / 0.06);
        x[i] = float(v * env);
    }
    removeDc(x);
    normalise(x, 0.55);
    return x;
}

// Far-off explosion: a sub-bass thump, a low noise rumble and a faint crack.
std::vector<float> makeDistantBang() {
    // A fixed seed keeps the rumble and crack noise reproducible.
    Rng rng(1301);
    size_t n = size_t(3.2 * SR);
    std::vector<float> x(n, 0.0f);
    Svf rumble, crack;
    double ph = 0;
    for (size_t i = 0; i < n; i++) {
        double t = double(i) / SR;
        // The thump pitch falls from 62 Hz to 38 Hz with a 120 ms time constant.
        double f = 38.0 + 24.0 * std::exp(-t / 0.12);
        ph += TWO_PI * f / SR;
        double thump = std::sin(ph) * smooth(t / 0.01) * std::exp(-t / 0.45);
        // The filter is retuned every 32 samples to save tan() calls. Its cutoff sinks from 330 Hz
        // towards 70 Hz.
        if (i % 32 == 0) rumble.set(70.0 + 260.0 * std::exp(-t / 0.35), 0.8);
        rumble.run(rng.bip());
        double rum = rumble.low * 2.2 * smooth(t / 0.025) * std::exp(-t / 0.9);
        if (i % 32 == 0) crack.set(900, 1.2);
        crack.run(rng.bip());
        double cr = crack.band * 0.25 * std::exp(-t / 0.035);
        // The thump, rumble and crack decay at 450 ms, 900 ms and 35 ms.
        x[i] = float(0.9 * thump + rum + cr);
    }
    std::vector<float> l, r;
    roomStereo(x, l, r, 0.5);
    return stereoFinish(l, r, 500, 0.7);
}

// ---------------------------------------------------------------- music

// A stereo buffer that is one loop long: every event writes with wrap-around,
// so tails that ring past the end continue at the start and the loop is
// seamless by construction.
struct Loop {
    // n is the loop length in frames, and every event index is reduced modulo n. The six buffers
    // hold the dry left/right signal and the reverb and delay sends per side.
    size_t n = 0;
    std::vector<float> l, r, revL, revR, dlyL, dlyR;
    explicit Loop(size_t frames)
        : n(frames), l(frames), r(frames), revL(frames), revR(frames), dlyL(frames), dlyR(frames) {}
    // Wrapping the index lets a note starting near the end ring on from frame 0. The send amounts
    // rev and dly scale the same dry values.
    void add(size_t i, double vl, double vr, double rev, double dly) {
        i %= n;
        l[i] += float(vl);
        r[i] += float(vr);
        revL[i] += float(vl * rev);
        revR[i] += float(vr * rev);
        dlyL[i] += float(vl * dly);
        dlyR[i] += float(vr * dly);
    }
};

struct Mood {
    const char* file;
    uint64_t seed;
    double bpm;
    int beatsPerBar;
    int barsPerChord;
    int repeats;
    // Voicings are read lowest first. ch[0] sets the bass root, and the arpeggio uses ch[1]
    // onwards, so each chord needs at least two notes.
    std::vector<std::vector<int>> chords; // pad voicings (MIDI), lowest first
    double padAmp, padCutoff, padDetune, padAttack;
    double arpAmp, arpMin, arpMax;
    int arpStepsPerBeat, arpOctave;
    int arpTimbre; // 0 bell, 1 pluck, 2 glass
    double bassAmp;
    int bassPattern; // 0 held, 1 eighth pulse, 2 3+3+2, 3 half notes root/fifth
    double drumAmp;
    int drumPattern; // 0 none, 1 war drums, 2 restless, 3 timpani
    double leadAmp;
    int leadStepBeats;
    double noiseAmp, noiseHz;
    double reverb, delay;
};

// 0 at pos 0 and 1, 1 at pos 0.5. Example: pos 0.25 gives 0.5. It keeps the loop sparse and soft
// around the seam.
double arc(double pos) { return 0.5 - 0.5 * std::cos(TWO_PI * pos); }

// Three band-limited sawtooths detuned by -detune, 0 and +detune cents. They are filtered per side
// and added to the reverb send only.
void padNote(Loop& b, double t0, double dur, int midi, double amp, double pan, double cutoff, double detune,
             double attack, Rng& rng, double rev) {
    // The tail rings 2.5 s past dur. The Loop wraps anything past the end back to the start.
    const double release = 2.5;
    double f = mtof(midi);
    double ph[3], dt[3];
    for (int o = 0; o < 3; o++) {
        // Random start phases keep the three saws from starting aligned. This consumes rng, so it
        // shifts every later random choice in renderMood.
        ph[o] = rng.uni();
        // Example: detune 9 cents gives a frequency ratio of 2^(9/1200) ≈ 1.0052 for the upper
        // saw.
        dt[o] = f * std::pow(2.0, (o - 1) * detune / 1200.0) / SR;
    }
    Svf fl, fr;
    double lfoPh = rng.uni() * TWO_PI;
    size_t s0 = size_t(t0 * SR), len = size_t((dur + release) * SR);
    // Equal-power pan: 0 is full left, 1 full right, and 0.5 gives about 0.707 on each side.
    double gl = std::cos(pan * PI / 2), gr = std::sin(pan * PI / 2);
    for (size_t i = 0; i < len; i++) {
        double t = double(i) / SR;
        // Rises over attack and holds at 1, then falls to zero over release once dur is reached.
        double env = t < dur ? smooth(t / attack) : smooth(1.0 - (t - dur) / release);
        if (i % 32 == 0) {
            // The cutoff follows the envelope (55% to 100%) and a slow 0.07 Hz wobble of ±25%. The
            // right filter sits 3% higher for width.
            double c = cutoff * (0.55 + 0.45 * env) * (1.0 + 0.25 * std::sin(lfoPh + TWO_PI * 0.07 * t));
            fl.set(c, 0.9);
            fr.set(c * 1.03, 0.9);
        }
        double s[3];
        for (int o = 0; o < 3; o++) {
            ph[o] += dt[o];
            if (ph[o] >= 1) ph[o] -= 1;
            s[o] = 2 * ph[o] - 1 - polyBlep(ph[o], dt[o]);
        }
        // Opposite weightings of the saws per side widen the image.
        fl.run(0.5 * s[0] + 0.35 * s[1] + 0.15 * s[2]);
        fr.run(0.15 * s[0] + 0.35 * s[1] + 0.5 * s[2]);
        double a = amp * env;
        b.add(s0 + i, a * gl * fl.low * 1.4, a * gr * fr.low * 1.4, rev, 0);
    }
}

// Additive note with per-partial decays; timbre picks the partial recipe.
void toneNote(Loop& b, double t0, int midi, double amp, double pan, int timbre, double rev, double dly) {
    // timbre indexes this table directly, so it must be 0, 1 or 2.
    static const std::vector<Partial> recipes[3] = {
        {{1, 1.0, 1400}, {2, 0.35, 700}, {3.01, 0.12, 350}, {4.2, 0.05, 160}},        // bell
        {{1, 1.0, 520}, {2, 0.5, 260}, {3, 0.33, 170}, {4, 0.25, 120}, {5, 0.2, 90}}, // pluck
        {{1, 1.0, 2200}, {2.0, 0.2, 1200}, {2.76, 0.18, 700}, {5.4, 0.05, 250}},      // glass
    };
    const std::vector<Partial>& parts = recipes[timbre];
    double f = mtof(midi);
    double longest = 0;
    for (const Partial& p : parts) longest = std::max(longest, p.decayMs);
    // Six time constants of the longest partial (e^-6 ≈ 0.25%). Example: the bell's 1400 ms gives
    // 8.4 s of samples.
    size_t len = size_t(longest * 6.0 / 1000.0 * SR);
    size_t s0 = size_t(t0 * SR);
    double gl = std::cos(pan * PI / 2), gr = std::sin(pan * PI / 2);
    // Rotating phasors: one multiply per partial per sample instead of sin().
    std::vector<double> c(parts.size(), 1.0), s(parts.size(), 0.0), wc(parts.size()), ws(parts.size()), d(parts.size()),
        e(parts.size(), 1.0);
    for (size_t p = 0; p < parts.size(); p++) {
        double w = TWO_PI * f * parts[p].ratio / SR;
        // Partials above 0.45·SR would alias, so their step is set to 0 and their amplitude to 0.
        if (f * parts[p].ratio > SR * 0.45) w = 0, e[p] = 0;
        wc[p] = std::cos(w);
        ws[p] = std::sin(w);
        // Per-sample decay factor, chosen so the amplitude falls to 1/e after decayMs
        // milliseconds.
        d[p] = std::exp(-1000.0 / (parts[p].decayMs * SR));
    }
    for (size_t i = 0; i < len; i++) {
        double v = 0;
        for (size_t p = 0; p < parts.size(); p++) {
            // Rotates (c, s) by angle w each sample. s follows the sine of a phase starting at 0.
            double nc = c[p] * wc[p] - s[p] * ws[p];
            s[p] = s[p] * wc[p] + c[p] * ws[p];
            c[p] = nc;
            e[p] *= d[p];
            v += parts[p].amp * e[p] * s[p];
        }
        double att = smooth(double(i) / (0.004 * SR));
        // Fades the last 50 ms to zero, so cutting the note at len leaves no step.
        double tail = smooth(double(len - i) / (0.05 * SR));
        double a = amp * att * tail * v;
        b.add(s0 + i, a * gl, a * gr, rev, dly);
    }
}

// Soft singing lead: odd harmonics with delayed vibrato.
void leadNote(Loop& b, double t0, double dur, int midi, double amp, double pan, double rev, double dly) {
    // Fixed 120 ms attack and 0.8 s release around the held duration.
    const double attack = 0.12, release = 0.8;
    double f = mtof(midi), ph = 0;
    size_t s0 = size_t(t0 * SR), len = size_t((dur + release) * SR);
    double gl = std::cos(pan * PI / 2), gr = std::sin(pan * PI / 2);
    for (size_t i = 0; i < len; i++) {
        double t = double(i) / SR;
        // 5 Hz vibrato of ±0.4%. It is faded in between 0.3 s and 0.9 s after onset, because
        // smooth returns 0 for the negative ratio before that.
        double vib = 1.0 + 0.004 * smooth((t - 0.3) / 0.6) * std::sin(TWO_PI * 5.0 * t);
        ph += TWO_PI * f * vib / SR;
        // Weak third and second harmonics over the sine.
        double v = std::sin(ph) + std::sin(3 * ph) / 12.0 + std::sin(2 * ph) * 0.08;
        double env = t < dur ? smooth(t / attack) : smooth(1.0 - (t - dur) / release);
        double a = amp * env * v;
        b.add(s0 + i, a * gl, a * gr, rev, dly);
    }
}

// Attack is at most 30 ms and release at most 0.6 s. Both shrink for short notes. Example: dur
// 0.17 s gives attack 0.03 s and release 0.236 s.
void bassNote(Loop& b, double t0, double dur, int midi, double amp, double rev) {
    double attack = std::min(0.03, dur * 0.3), release = std::min(0.6, dur * 0.8 + 0.1);
    double f = mtof(midi), ph = 0;
    size_t s0 = size_t(t0 * SR), len = size_t((dur + release) * SR);
    for (size_t i = 0; i < len; i++) {
        double t = double(i) / SR;
        ph += TWO_PI * f / SR;
        // The second and third harmonics fade within a few hundred ms, leaving a plain sine under
        // the held part.
        double v =
            std::sin(ph) + 0.3 * std::sin(2 * ph) * std::exp(-t / 0.25) + 0.1 * std::sin(3 * ph) * std::exp(-t / 0.1);
        double env = t < dur ? smooth(t / attack) : smooth(1.0 - (t - dur) / release);
        double a = amp * env * v;
        // Bass is centred, with no delay send.
        b.add(s0 + i, a, a, rev, 0);
    }
}

// Drum: pitched body with a falling pitch and a noise skin.
void drumHit(Loop& b, double t0, double freq, double amp, double decay, double noise, double noiseHz, double pan,
             double rev, Rng& rng) {
    // Seven decay constants of length.
    size_t s0 = size_t(t0 * SR), len = size_t(decay * 7 * SR);
    double ph = 0;
    Svf nf;
    nf.set(noiseHz, 0.8);
    double gl = std::cos(pan * PI / 2), gr = std::sin(pan * PI / 2);
    for (size_t i = 0; i < len; i++) {
        double t = double(i) / SR;
        // The body starts 60% sharp and falls to freq with a 20 ms time constant.
        ph += TWO_PI * freq * (1.0 + 0.6 * std::exp(-t / 0.02)) / SR;
        nf.run(rng.bip());
        // The noise skin decays four times faster than the pitched body.
        double v = std::sin(ph) * std::exp(-t / decay) + noise * nf.band * std::exp(-t / (decay * 0.25));
        // A 2 ms onset, and a 30 ms fade into the last sample so the cut at len is silent.
        double a = amp * smooth(t / 0.002) * smooth(double(len - i) / (0.03 * SR)) * v;
        b.add(s0 + i, a * gl, a * gr, rev, 0);
    }
}

// Wind-like filtered noise, rendered a little past the loop and crossfaded
// into its start, since noise cannot be made periodic by scheduling alone.
void noiseBed(Loop& b, double amp, double centreHz, double rev, Rng& rng) {
    // Three seconds of overrun are used for the crossfade.
    size_t xf = size_t(3.0 * SR);
    size_t total = b.n + xf;
    std::vector<float> nl(total), nr(total);
    Svf fl, fr;
    for (size_t i = 0; i < total; i++) {
        // Position measured in loops. The modulation sines use whole cycles per loop (3, 7 and 5),
        // so the overrun at i = n+j repeats the modulation of frame j.
        double pos = double(i) / double(b.n);
        if (i % 32 == 0) {
            double c = centreHz * (1.0 + 0.5 * std::sin(TWO_PI * 3 * pos)) * (1.0 + 0.2 * std::sin(TWO_PI * 7 * pos));
            fl.set(c, 2.5);
            fr.set(c * 1.1, 2.5);
        }
        fl.run(rng.bip());
        fr.run(rng.bip());
        double a = amp * (0.6 + 0.4 * std::sin(TWO_PI * 5 * pos + 1.0));
        nl[i] = float(fl.band * a);
        nr[i] = float(fr.band * a);
    }
    for (size_t i = 0; i < b.n; i++) {
        double vl = nl[i], vr = nr[i];
        // Equal-power crossfade. At frame 0 the gain is all on nl[n], which directly continues
        // nl[n-1], so the seam follows one unbroken noise stream. Over 3 s it hands over to the
        // fresh noise at the start.
        if (i < xf) {
            double x = double(i) / xf;
            double gin = std::sin(x * PI / 2), gout = std::cos(x * PI / 2);
            vl = nl[i] * gin + nl[b.n + i] * gout;
            vr = nr[i] * gin + nr[b.n + i] * gout;
        }
        b.add(i, vl, vr, rev, 0);
    }
}

// Reverb and ping-pong delay run over the loop twice and keep the second
// pass, so their state at the loop start is the state left by its end.
void effectsPass(Loop& b, double beat, double reverbMix, double delayMix) {
    // Comb and allpass lengths in samples. The combs are stretched by 1.6, and the right channel
    // is 23 samples longer for stereo spread.
    const int combs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    const int allp[4] = {556, 441, 341, 225};
    const int spread = 23;
    std::vector<float> cb[2][8], ab[2][4];
    size_t cp[2][8] = {{0}}, ap[2][4] = {{0}};
    // One-pole low-pass state inside each comb's feedback, so high frequencies die away faster
    // than low ones.
    double damp[2][8] = {{0}};
    for (int ch = 0; ch < 2; ch++) {
        for (int c = 0; c < 8; c++) cb[ch][c].assign(size_t((combs[c] + ch * spread) * 1.6), 0.0f);
        for (int a = 0; a < 4; a++) ab[ch][a].assign(size_t(allp[a] + ch * spread), 0.0f);
    }
    // The echo falls 0.75 beat later. Example: 90 bpm gives a 0.667 s beat, so 0.5 s, or 22050
    // frames.
    size_t dlen = size_t(beat * 0.75 * SR);
    std::vector<float> dl(dlen, 0.0f), dr(dlen, 0.0f);
    size_t dp = 0;
    Svf dlpL, dlpR;
    dlpL.set(3500, 0.7);
    dlpR.set(3500, 0.7);
    std::vector<float> outL(b.n), outR(b.n);
    const double feedback = 0.86, dampK = 0.35;
    // The first pass only fills the delay lines. The second pass is kept, so the reverb and echo
    // state at frame 0 is the state left at the loop end.
    for (int pass = 0; pass < 2; pass++) {
        for (size_t i = 0; i < b.n; i++) {
            // Ping-pong: each side feeds the other, darkened a little per echo.
            double yl = dl[dp], yr = dr[dp];
            // Ping-pong: each line takes its own send plus 0.45 of the other side's echo,
            // low-passed at 3.5 kHz so each repeat darkens.
            dlpL.run(b.dlyL[i] + yr * 0.45);
            dlpR.run(b.dlyR[i] + yl * 0.45);
            dl[dp] = float(dlpL.low);
            dr[dp] = float(dlpR.low);
            dp = (dp + 1) % dlen;
            // Both echoes also feed the reverb at 0.3, so repeats sit in the same room.
            double in[2] = {b.revL[i] + 0.3 * (yl + yr), b.revR[i] + 0.3 * (yl + yr)};
            // Both channels' combs get the same mono input, scaled down to 0.05 to leave headroom
            // for the 0.86 feedback.
            double mono = (in[0] + in[1]) * 0.5 * 0.05;
            double out[2];
            for (int ch = 0; ch < 2; ch++) {
                double acc = 0;
                for (int c = 0; c < 8; c++) {
                    std::vector<float>& buf = cb[ch][c];
                    double y = buf[cp[ch][c]];
                    // The one-pole smooths the comb output before it is fed back.
                    damp[ch][c] = y * (1 - dampK) + damp[ch][c] * dampK;
                    buf[cp[ch][c]] = float(mono + damp[ch][c] * feedback);
                    if (++cp[ch][c] >= buf.size()) cp[ch][c] = 0;
                    acc += y;
                }
                for (int a = 0; a < 4; a++) {
                    std::vector<float>& buf = ab[ch][a];
                    double bo = buf[ap[ch][a]];
                    // Series allpasses with gain 0.5: they diffuse the comb sum without colouring
                    // its spectrum.
                    buf[ap[ch][a]] = float(acc + bo * 0.5);
                    if (++ap[ch][a] >= buf.size()) ap[ch][a] = 0;
                    acc = bo - acc;
                }
                out[ch] = acc;
            }
            // Only the second pass is written out, as explained above.
            if (pass == 1) {
                outL[i] = float(out[0] * reverbMix + yl * delayMix);
                outR[i] = float(out[1] * reverbMix + yr * delayMix);
            }
        }
    }
    // The effects read only the send buffers, so adding their output to the dry l/r here cannot
    // feed back into them.
    for (size_t i = 0; i < b.n; i++) {
        b.l[i] += outL[i];
        b.r[i] += outR[i];
    }
}

// DC blocker run twice round the loop for the same reason as the effects.
void dcBlockLoop(std::vector<float>& x) {
    // One-pole DC blocker y = x − x_prev + R·y_prev. R 0.9995 puts its corner near SR·(1−R)/2π ≈
    // 3.5 Hz.
    double px = 0, py = 0;
    const double R = 0.9995;
    for (int pass = 0; pass < 2; pass++)
        for (size_t i = 0; i < x.size(); i++) {
            double y = x[i] - px + R * py;
            px = x[i];
            py = y;
            // Written only on the second pass, so the filter enters frame 0 with the state from
            // the loop end and the seam stays smooth.
            if (pass == 1) x[i] = float(y);
        }
}

// One rng serves every voice in a fixed order. Inserting or reordering a random call changes all
// later notes and noise.
std::vector<float> renderMood(const Mood& m) {
    Rng rng(m.seed);
    double beat = 60.0 / m.bpm;
    double bar = beat * m.beatsPerBar;
    double chordLen = bar * m.barsPerChord;
    // Example for the menu mood: 80 bpm gives a 0.75 s beat, a 3 s bar and a 6 s chord. Sixteen
    // chord steps (8 chords × 2 repeats) make 96 s.
    int steps = int(m.chords.size()) * m.repeats;
    double length = chordLen * steps;
    // The length is rounded to whole frames.
    Loop b(size_t(std::llround(length * SR)));

    // The lead starts an octave above the first chord's top note.
    int prevLead = m.chords[0].back() + 12;
    for (int k = 0; k < steps; k++) {
        const std::vector<int>& ch = m.chords[k % m.chords.size()];
        double t0 = chordLen * k;
        double pos = t0 / length;
        // The arc value at the chord's midpoint drives pad brightness, lead level and whether the
        // lead plays at all.
        double shape = arc(pos + 0.5 * chordLen / length);
        // Pads: one voice per chord tone, spread across the stereo field.
        for (size_t v = 0; v < ch.size(); v++) {
            // Voices spread from 0.22 (lowest) to 0.78 (highest). The max() keeps a one-note chord
            // from dividing by zero.
            double pan = 0.5 + 0.35 * ((double(v) / std::max<size_t>(1, ch.size() - 1)) - 0.5) * 2 * 0.8;
            // Dividing by √(voices) keeps five-note chords about as loud as four-note ones. The
            // cutoff is 0.75 to 1.25 times padCutoff.
            padNote(b, t0, chordLen, ch[v], m.padAmp / std::sqrt(double(ch.size())), pan,
                    m.padCutoff * (0.75 + 0.5 * shape), m.padDetune, m.padAttack, rng, 0.6);
        }
        // Bass.
        int root = ch[0] - 12;
        if (m.bassAmp > 0) {
            if (m.bassPattern == 0) {
                bassNote(b, t0, chordLen, root, m.bassAmp, 0.1);
            } else if (m.bassPattern == 3) {
                // Pattern 3: half-bar notes at 90% length, alternating the root and the fifth
                // (+7).
                for (int h = 0; h < m.barsPerChord * 2; h++)
                    bassNote(b, t0 + h * bar / 2, bar / 2 * 0.9, root + ((h % 2) ? 7 : 0), m.bassAmp, 0.1);
            } else {
                // Eighth-note grouping of 3+3+2: hits on eighths 0, 3 and 6 of every eight.
                static const int syncop[8] = {1, 0, 0, 1, 0, 0, 1, 0};
                for (int e = 0; e < m.barsPerChord * m.beatsPerBar * 2; e++) {
                    // Pattern 1 plays every eighth. Other nonzero patterns use the table.
                    bool on = m.bassPattern == 1 || syncop[e % 8];
                    if (!on) continue;
                    // The first eighth of each bar is at full level and the rest at 0.75.
                    double acc = (e % (m.beatsPerBar * 2) == 0) ? 1.0 : 0.75;
                    bassNote(b, t0 + e * beat / 2, beat / 2 * 0.55, root, m.bassAmp * acc, 0.05);
                }
            }
        }
        // Arpeggio: density follows the loop's arc, thinning out at the seam.
        if (m.arpAmp > 0) {
            // Arpeggio steps in one chord span.
            int n = m.barsPerChord * m.beatsPerBar * m.arpStepsPerBeat;
            std::vector<int> tones;
            // The chord tones above the lowest are shifted by arpOctave, and ch[1] is added again
            // one octave higher as the top tone.
            for (size_t v = 1; v < ch.size(); v++) tones.push_back(ch[v] + 12 * m.arpOctave);
            tones.push_back(ch[1] + 12 * (m.arpOctave + 1));
            for (int s = 0; s < n; s++) {
                double ts = t0 + s * beat / m.arpStepsPerBeat;
                // The probability of playing follows the arc at the step's own time, from arpMin
                // at the seam to arpMax mid-loop.
                double density = m.arpMin + (m.arpMax - m.arpMin) * arc(ts / length);
                if (rng.uni() >= density) continue;
                // Up-down walk over T tones with period 2T−2. Example: T = 5 gives indexes
                // 0,1,2,3,4,3,2,1, then repeats.
                int idx = (s % (2 * int(tones.size()) - 2));
                if (idx >= int(tones.size())) idx = 2 * int(tones.size()) - 2 - idx;
                double accent = (s % m.arpStepsPerBeat == 0) ? 1.0 : 0.7;
                // Steps alternate between left-of-centre and right-of-centre.
                double pan = (s % 2) ? 0.3 : 0.7;
                toneNote(b, ts, tones[idx], m.arpAmp * accent * (0.85 + 0.15 * rng.uni()), pan, m.arpTimbre, 0.5, 0.6);
            }
        }
        // Lead: a slow walk over chord tones, only in the middle of the loop.
        if (m.leadAmp > 0 && shape > 0.3) {
            double stepLen = beat * m.leadStepBeats;
            // Lead steps per chord, rounded to the nearest whole step.
            int n = int(chordLen / stepLen + 0.5);
            for (int s = 0; s < n; s++) {
                // A quarter of the lead steps are rests.
                if (rng.uni() < 0.25) continue;
                std::vector<int> cand;
                for (int v : ch)
                    for (int o = 1; o <= 2; o++) cand.push_back(v + 12 * o);
                int best = cand[0];
                // The target moves −4 to +4 semitones in steps of 2 from the last note. The
                // candidate chord tone nearest the target wins, one or two octaves up, and a tie
                // keeps the earlier candidate.
                int target = prevLead + (rng.below(5) - 2) * 2;
                for (int c : cand)
                    if (std::abs(c - target) < std::abs(best - target)) best = c;
                // Keeps the line between MIDI 62 and 84. prevLead takes the clamped value, so the
                // walk stays in range.
                best = std::min(std::max(best, 62), 84);
                prevLead = best;
                leadNote(b, t0 + s * stepLen, stepLen * 0.85, best, m.leadAmp * (0.6 + 0.4 * shape),
                         0.45 + 0.1 * rng.uni(), 0.7, 0.25);
            }
        }
        // Percussion.
        if (m.drumAmp > 0) {
            for (int br = 0; br < m.barsPerChord; br++) {
                double tb = t0 + br * bar;
                // Drum level rises from 45% at the seam to 100% mid-loop.
                double lvl = m.drumAmp * (0.45 + 0.55 * arc(tb / length));
                int eighths = m.beatsPerBar * 2;
                for (int e = 0; e < eighths; e++) {
                    double te = tb + e * beat / 2;
                    if (m.drumPattern == 1) {
                        // War drums: a low hit on the downbeat, a softer one on eighth 3, and a
                        // deeper one on eighth 6 of odd bars.
                        if (e == 0) drumHit(b, te, 55, lvl, 0.28, 0.5, 400, 0.5, 0.5, rng);
                        if (e == 3) drumHit(b, te, 62, lvl * 0.6, 0.22, 0.5, 450, 0.4, 0.5, rng);
                        if (e == 6 && (br % 2)) drumHit(b, te, 48, lvl * 0.8, 0.3, 0.5, 380, 0.6, 0.5, rng);
                    } else if (m.drumPattern == 2) {
                        // Restless pattern: body hits on the 3+3+2 eighths, the downbeat loudest.
                        if (e == 0 || e == 3 || e == 6)
                            drumHit(b, te, 70, lvl * (e ? 0.6 : 1.0), 0.16, 0.4, 500, 0.5, 0.4, rng);
                        // A short, noise-heavy high hit on eighths 2 and 6 acts as a snare.
                        if (e == 2 || e == 6) drumHit(b, te, 180, lvl * 0.35, 0.05, 3.0, 2500, 0.55, 0.6, rng);
                    } else if (m.drumPattern == 3) {
                        // Timpani are tuned to the chord's lowest note (root+12). On the last
                        // eighth of odd bars a hit lands a fifth above it (root+19).
                        if (e == 0) drumHit(b, te, mtof(root - 12 + 24), lvl, 0.5, 0.25, 300, 0.5, 0.6, rng);
                        if (e == eighths - 1 && br % 2)
                            drumHit(b, te, mtof(root - 5 + 24), lvl * 0.6, 0.35, 0.25, 300, 0.5, 0.6, rng);
                    }
                }
            }
        }
    }
    // Rendered after all notes, so it draws from rng last.
    if (m.noiseAmp > 0) noiseBed(b, m.noiseAmp, m.noiseHz, 0.4, rng);
    // Effects run only once every dry send is in place.
    effectsPass(b, beat, m.reverb, m.delay);
    dcBlockLoop(b.l);
    dcBlockLoop(b.r);
    double peak = 0;
    for (size_t i = 0; i < b.n; i++) peak = std::max({peak, double(std::fabs(b.l[i])), double(std::fabs(b.r[i]))});
    // Scales the loop so its peak is 0.5 (about −6 dBFS). A silent loop keeps gain 1.
    double g = peak > 0 ? 0.5 / peak : 1.0;
    std::vector<float> out(b.n * 2);
    for (size_t i = 0; i < b.n; i++) {
        out[2 * i] = float(b.l[i] * g);
        out[2 * i + 1] = float(b.r[i] * g);
    }
    return out;
}

// name, seed, bpm, beats/bar, bars/chord, repeats, chords,
// pad amp/cutoff/detune/attack, arp amp/min/max/steps/octave/timbre,
// bass amp/pattern, drum amp/pattern, lead amp/step beats, noise amp/Hz, reverb, delay
std::vector<Mood> moods() {
    // clang-format off
    return {
        // Logo and intro: slow, mysterious D minor with wind and glass.
        {"intro.ogg", 11, 60, 4, 3, 1,
         {{50, 57, 60, 64, 65}, {46, 53, 57, 60, 64}, {45, 53, 57, 60, 64}, {43, 50, 57, 58, 62}, {45, 52, 55, 57, 62}},
         0.30, 1400, 9, 2.5, 0.12, 0.25, 0.6, 1, 1, 2, 0.30, 0, 0, 0, 0, 2, 0.10, 900, 0.9, 0.35},
        // Main menu: calm, spacious C major sevenths.
        {"menu.ogg", 12, 80, 4, 2, 2,
         {{48, 55, 59, 62, 64}, {45, 52, 55, 59, 60}, {41, 48, 52, 55, 57}, {43, 50, 55, 57, 60},
          {40, 47, 50, 55, 59}, {45, 52, 55, 59, 60}, {38, 45, 48, 53, 57}, {43, 50, 53, 55, 60}},
         0.28, 1800, 8, 1.5, 0.14, 0.35, 0.8, 2, 1, 0, 0.30, 0, 0, 0, 0.10, 2, 0.04, 1400, 0.8, 0.35},
        // Star map: long, evolving E-flat lydian colours.
        {"world.ogg", 13, 72, 4, 2, 3,
         {{51, 58, 62, 65, 67}, {50, 58, 62, 65, 70}, {48, 55, 58, 62, 63}, {44, 51, 55, 60, 62},
          {41, 48, 51, 56, 60}, {46, 53, 56, 58, 63}, {43, 50, 53, 58, 62}, {44, 51, 55, 58, 63}},
         0.28, 1600, 7, 2.0, 0.12, 0.3, 0.85, 2, 1, 0, 0.28, 3, 0, 0, 0.08, 4, 0.05, 1100, 0.85, 0.4},
        // Invasion: dark C minor with a flat second, pulsing bass and war drums.
        {"invasion.ogg", 14, 90, 4, 2, 3,
         {{48, 55, 60, 63}, {49, 56, 60, 65}, {48, 55, 60, 63}, {44, 51, 55, 60}, {41, 48, 53, 56}, {43, 50, 53, 59}},
         0.30, 900, 12, 1.0, 0.10, 0.2, 0.7, 2, 0, 1, 0.30, 1, 0.55, 1, 0, 2, 0.10, 500, 0.7, 0.25},
        // Rebellion: restless F-sharp minor, syncopated bass and snare hits.
        {"rebellion.ogg", 15, 100, 4, 2, 5,
         {{42, 49, 54, 57}, {38, 45, 50, 54}, {40, 47, 52, 56}, {37, 44, 49, 54}},
         0.26, 1200, 10, 0.6, 0.11, 0.3, 0.75, 4, 0, 1, 0.32, 2, 0.45, 2, 0, 2, 0.06, 700, 0.6, 0.3},
        // Game over: sombre A minor, slow falling line, no pulse.
        {"gameover.ogg", 16, 60, 4, 4, 1,
         {{45, 52, 55, 59, 60}, {41, 48, 52, 57}, {38, 45, 50, 53, 57}, {40, 47, 50, 52, 56}},
         0.32, 800, 10, 3.0, 0.08, 0.15, 0.45, 1, 1, 0, 0.30, 0, 0, 0, 0.11, 2, 0.06, 600, 0.95, 0.3},
        // Victory: triumphant B-flat major with timpani and a rising line.
        {"gamewon.ogg", 17, 96, 4, 2, 2,
         {{46, 53, 58, 62, 65}, {45, 53, 57, 60, 65}, {43, 50, 55, 58, 62}, {39, 51, 55, 58, 63},
          {50, 53, 58, 62, 65}, {39, 51, 55, 58, 63}, {41, 48, 53, 58, 60}, {41, 48, 53, 57, 60}},
         0.32, 3200, 6, 0.5, 0.12, 0.5, 0.9, 4, 1, 2, 0.30, 3, 0.40, 3, 0.12, 2, 0.0, 0, 0.7, 0.3},
    };
    // clang-format on
}

// Pairs each ini key with a music file. The same table drives the musicset.ini output and the
// music checks.
struct MusicKey {
    const char* key;
    const char* file;
};
const MusicKey MUSIC_SET[] = {{"intro", "intro.ogg"},        {"menu", "menu.ogg"},   {"gameover", "gameover.ogg"},
                              {"gamewon", "gamewon.ogg"},    {"world", "world.ogg"}, {"invasion", "invasion.ogg"},
                              {"rebellion", "rebellion.ogg"}};

struct EffectFile {
    const char* file;
    bool click;
};
// A click flag adds the under-80 ms length test in check. The .wav entries must match what
// generate writes.
const EffectFile EFFECTS[] = {{"click2.ogg", true},  {"click19.ogg", true},       {"click_simple.ogg", true},
                              {"click17.ogg", true}, {"click14.ogg", true},       {"endturn_2.ogg", false},
                              {"error.wav", false},  {"stupidaction.wav", false}, {"distantbang.ogg", false}};

// Mono effects are encoded at Vorbis quality 0.5.
bool writeMonoOgg(const std::string& path, const std::vector<float>& x) { return writeOgg(path, x, 1, 0.5f); }

int generate(const std::string& dir) {
    std::string sdir = dir + "/sound", mdir = dir + "/music";
    // mkdir results are ignored, and already existing directories are fine. A real failure shows
    // up as a failed write below.
    mkdir(dir.c_str(), 0755);
    mkdir(sdir.c_str(), 0755);
    mkdir(mdir.c_str(), 0755);
    bool ok = true;
    // Prints each result and keeps the overall status false after any failure.
    auto report = [&](const std::string& path, bool good) {
        printf("%s %s\n", good ? "wrote" : "FAILED", path.c_str());
        ok = ok && good;
    };
    // Clicks: short struck tones, each with its own pitch and colour.
    report(sdir + "/click2.ogg",
           writeMonoOgg(sdir + "/click2.ogg",
                        makeClick(40, 2200, {{1, 1.0, 6}, {1.5, 0.4, 4}, {0.32, 0.35, 9}}, 0.02, 0.35, 5000, 201)));
    // Arguments: length in ms, base Hz, partials, glide, noise level, noise band Hz and seed.
    report(sdir + "/click19.ogg",
           writeMonoOgg(sdir + "/click19.ogg",
                        makeClick(60, 1568, {{1, 1.0, 13}, {1.5, 0.45, 9}, {3.0, 0.15, 5}}, 0.0, 0.15, 6000, 202)));
    report(sdir + "/click_simple.ogg",
           writeMonoOgg(sdir + "/click_simple.ogg",
                        makeClick(45, 1046.5, {{1, 1.0, 9}, {2, 0.3, 6}}, 0.0, 0.2, 4000, 203)));
    report(sdir + "/click17.ogg",
           writeMonoOgg(sdir + "/click17.ogg",
                        makeClick(70, 440, {{1, 1.0, 15}, {2, 0.25, 9}, {3.0, 0.08, 6}}, 0.18, 0.25, 1800, 204)));
    // Only click14 has a second tick, at 28 ms.
    report(sdir + "/click14.ogg",
           writeMonoOgg(sdir + "/click14.ogg",
                        makeClick(75, 1760, {{1, 1.0, 7}, {2.76, 0.4, 5}, {5.4, 0.15, 3}}, 0.0, 0.3, 7000, 205, 28)));
    // Effects with a room tail are stereo Ogg.
    report(sdir + "/endturn_2.ogg", writeOgg(sdir + "/endturn_2.ogg", makeEndTurnChime(), 2, 0.5f));
    // The error and blip sounds are written as 16-bit mono WAV.
    report(sdir + "/error.wav", writeWav(sdir + "/error.wav", makeErrorBuzz()));
    report(sdir + "/stupidaction.wav", writeWav(sdir + "/stupidaction.wav", makeStupidBlip()));
    report(sdir + "/distantbang.ogg", writeOgg(sdir + "/distantbang.ogg", makeDistantBang(), 2, 0.5f));

    for (const Mood& m : moods()) {
        std::string path = mdir + "/" + m.file;
        // Music is encoded at Vorbis quality 0.3.
        report(path, writeOgg(path, renderMood(m), 2, 0.3f));
    }
    std::string ini = mdir + "/musicset.ini";
    FILE* f = fopen(ini.c_str(), "wb");
    bool iniOk = f != nullptr;
    if (f) {
        // Leading ';' marks a comment line, followed by one key=file line per entry of MUSIC_SET.
        fprintf(f, "; Music track per mood, file names under data/music/.\n[music]\n");
        for (const MusicKey& k : MUSIC_SET) fprintf(f, "%s=%s\n", k.key, k.file);
        iniOk = fclose(f) == 0;
    }
    report(ini, iniOk);
    return ok ? 0 : 1;
}

// ---------------------------------------------------------------- checks

struct Stats {
    // peakDb is relative to full scale, with −200 for silence. dc is the worst channel's mean as a
    // fraction of full scale. seam is the jump from the last frame to the first. seamLocal is the
    // largest step near the seam. rmsStep is the RMS sample-to-sample change.
    double seconds = 0, peakDb = -200, dc = 0, seam = 0, seamLocal = 0, rmsStep = 0;
    long clipped = 0;
};

// Reads the chunk as interleaved 16-bit stereo, four bytes per frame, because check opens the
// mixer in that format and loaded chunks are converted to it.
Stats measure(const Mix_Chunk* c) {
    Stats s;
    const int16_t* p = reinterpret_cast<const int16_t*>(c->abuf);
    size_t frames = c->alen / 4;
    s.seconds = double(frames) / SR;
    if (frames < 2) return s;
    double peak = 0, sum[2] = {0, 0}, step2 = 0;
    for (size_t i = 0; i < frames; i++)
        for (int ch = 0; ch < 2; ch++) {
            int v = p[2 * i + ch];
            peak = std::max(peak, double(std::abs(v)));
            // Samples at either 16-bit extreme count as clipped.
            if (v >= 32767 || v <= -32768) s.clipped++;
            sum[ch] += v;
            if (i > 0) {
                double d = double(v - p[2 * (i - 1) + ch]);
                step2 += d * d;
            }
        }
    s.peakDb = peak > 0 ? 20 * std::log10(peak / 32768.0) : -200;
    // The worse of the two channel means.
    s.dc = std::max(std::fabs(sum[0]), std::fabs(sum[1])) / double(frames) / 32768.0;
    s.rmsStep = std::sqrt(step2 / double(2 * (frames - 1))) / 32768.0;
    // The step from the last frame back to the first, against the largest
    // step in the 20 ms on either side of the seam.
    size_t w = std::min<size_t>(882, frames / 2 - 1);
    for (int ch = 0; ch < 2; ch++) {
        // The difference between first and last frame per channel, i.e. the click a listener would
        // hear when the loop wraps.
        s.seam = std::max(s.seam, std::fabs(double(p[ch] - p[2 * (frames - 1) + ch])) / 32768.0);
        // Scans steps within 20 ms on each side of the seam. j counts back from the last frame.
        for (size_t i = 1; i < w; i++) {
            s.seamLocal = std::max(s.seamLocal, std::fabs(double(p[2 * i + ch] - p[2 * (i - 1) + ch])) / 32768.0);
            size_t j = frames - i;
            s.seamLocal = std::max(s.seamLocal, std::fabs(double(p[2 * j + ch] - p[2 * (j - 1) + ch])) / 32768.0);
        }
    }
    return s;
}

int check(const std::string& dir) {
    // The third argument 0 keeps an SDL_AUDIODRIVER already set by the caller. Otherwise no audio
    // device is needed.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Opens the mixer at SR in 16-bit little-endian stereo, which is the layout measure assumes.
    if (Mix_OpenAudio(SR, AUDIO_S16LSB, 2, 1024) < 0) {
        printf("cannot open the mixer: %s\n", SDL_GetError());
        return 1;
    }
    int failures = 0;
    printf("%-18s %8s %8s %9s %6s  %s\n", "effect", "ms", "peak dB", "dc", "clip", "verdict");
    for (const EffectFile& e : EFFECTS) {
        std::string path = dir + "/sound/" + e.file;
        Mix_Chunk* c = Mix_LoadWAV(path.c_str());
        if (!c) {
            printf("%-18s cannot load: %s\n", e.file, Mix_GetError());
            failures++;
            continue;
        }
        Stats s = measure(c);
        // An effect passes with no clipping, peak under −1 dBFS and mean under 0.002. Clicks must
        // also be shorter than 80 ms.
        bool good = s.clipped == 0 && s.peakDb < -1.0 && s.dc < 0.002 && (!e.click || s.seconds * 1000 < 80);
        printf("%-18s %8.1f %8.2f %9.6f %6ld  %s\n", e.file, s.seconds * 1000, s.peakDb, s.dc, s.clipped,
               good ? "ok" : "BAD");
        failures += good ? 0 : 1;
        Mix_FreeChunk(c);
    }
    printf("\n%-14s %7s %8s %9s %6s %9s %9s %9s  %s\n", "music", "s", "peak dB", "dc", "clip", "seam", "local",
           "rms step", "verdict");
    for (const MusicKey& k : MUSIC_SET) {
        std::string path = dir + "/music/" + k.file;
        // Each track is opened both as streamed music, to prove it plays, and as a fully decoded
        // chunk for measuring.
        Mix_Music* mus = Mix_LoadMUS(path.c_str());
        Mix_Chunk* c = Mix_LoadWAV(path.c_str());
        if (!mus || !c) {
            printf("%-14s cannot load: %s\n", k.file, Mix_GetError());
            failures++;
        } else {
            Stats s = measure(c);
            // Music additionally must last 60–180 s, and the seam jump must be no larger than the
            // largest nearby step.
            bool good = s.clipped == 0 && s.peakDb < -1.0 && s.dc < 0.002 && s.seconds >= 60 && s.seconds <= 180 &&
                        s.seam <= s.seamLocal;
            printf("%-14s %7.2f %8.2f %9.6f %6ld %9.6f %9.6f %9.6f  %s\n", k.file, s.seconds, s.peakDb, s.dc, s.clipped,
                   s.seam, s.seamLocal, s.rmsStep, good ? "ok" : "BAD");
            failures += good ? 0 : 1;
        }
        if (c) Mix_FreeChunk(c);
        if (mus) Mix_FreeMusic(mus);
    }
    Mix_CloseAudio();
    SDL_Quit();
    printf("\n%s\n", failures ? "SOME FILES FAILED" : "all files pass");
    return failures ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    // Check mode needs exactly the flag and a directory.
    if (argc == 3 && strcmp(argv[1], "--check") == 0) return check(argv[2]);
    // Any single argument not starting with '-' is taken as the data directory to generate into.
    if (argc == 2 && argv[1][0] != '-') return generate(argv[1]);
    fprintf(stderr, "usage: gen_audio <datadir>\n       gen_audio --check <datadir>\n");
    return 2;
}
