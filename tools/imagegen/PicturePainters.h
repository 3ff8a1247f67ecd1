#pragma once
// Draws one picture of the list into the bytes of its file (PNG, or GIF for an animation).
// Kinds: icon (a Breeze icon), badge (a text label), indicator (check box and radio marks),
// swatch (a colour sample), shape (a plain frame a widget still draws as a picture), hourscale
// and hourgrid (the schedule's day bar), busy and busygif (a turning ring of dots), splash, split
// (a split layout's grid, read from the window layout file).

#include <QByteArray>

class CBreezeIcons;
class CPictureSpec;

QByteArray DrawPicture(const CPictureSpec& spec, const CBreezeIcons& icons);
