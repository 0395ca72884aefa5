#pragma once
// What the host's four callbacks do, on the game thread (the C entries queue them).

namespace game {

void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();
// The ad-space call: `text` holds a whole number n; ScalePixels = n - 1, then the squeeze.
// A number outside kSmallestViewScale..kLargestViewScale changes nothing and logs
// "N View Scale ignored: ...".
void ScaleMyView(const char* text);
constexpr int kSmallestViewScale = 1;
constexpr int kLargestViewScale = 100;
// The number in the host's text: a decimal integer with optional sign and leading
// blanks; anything else, or a number out of int range, gives 0.
int parseScaleText(const char* text);

}  // namespace game
