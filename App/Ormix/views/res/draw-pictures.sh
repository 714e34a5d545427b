#!/bin/sh
# Draws the block views' pictures into the folder given: the canvas
# background (80 x 540), the upright and the lying fader knob (24 x 38 and
# 38 x 24) and the limiter canvas background (520 x 600). The layout of the
# canvases and charts depends on these sizes.
set -eu
out=$1
convert=${CONVERT:-convert}
mkdir -p "$out"

# Canvas background: a dark brushed panel, a title band, a sunken strip
# behind the fader's tick ladder.
"$convert" -size 80x540 gradient:'#353a46-#101217' \
  -fill '#1d2029' -draw 'rectangle 3,28 76,536' \
  -fill '#262a35' -draw 'rectangle 40,82 76,512' \
  -stroke '#4a5060' -draw 'line 3,28 76,28' \
  -stroke '#0a0b0e' -draw 'line 40,82 40,512' \
  -type TrueColor "BMP3:$out/canvas_background.bmp"

# Upright fader knob: a lit cap with grip ridges and a white index line.
"$convert" -size 24x38 gradient:'#e6e8ec-#5e636d' \
  -fill none -stroke '#2b2e34' -draw 'rectangle 0,0 23,37' \
  -stroke '#8c919b' -draw 'line 3,6 20,6' -draw 'line 3,10 20,10' \
  -draw 'line 3,27 20,27' -draw 'line 3,31 20,31' \
  -stroke '#ffffff' -draw 'line 1,18 22,18' -stroke '#1a1c20' -draw 'line 1,19 22,19' \
  -type TrueColor "BMP3:$out/knob_upright.bmp"

# Lying fader knob: the same cap turned a quarter, as a JPEG.
"$convert" -size 38x24 gradient:'#e6e8ec-#5e636d' \
  -fill none -stroke '#2b2e34' -draw 'rectangle 0,0 37,23' \
  -stroke '#8c919b' -draw 'line 6,3 6,20' -draw 'line 10,3 10,20' \
  -draw 'line 27,3 27,20' -draw 'line 31,3 31,20' \
  -stroke '#ffffff' -draw 'line 18,1 18,22' -stroke '#1a1c20' -draw 'line 19,1 19,22' \
  -quality 95 "JPEG:$out/knob_lying.jpg"

# Limiter canvas background: the same panel, wide, with the curve's field.
"$convert" -size 520x600 gradient:'#353a46-#101217' \
  -fill '#1d2029' -draw 'rectangle 3,28 516,596' \
  -fill '#14161c' -draw 'rectangle 40,60 500,380' \
  -stroke '#4a5060' -draw 'line 3,28 516,28' \
  -quality 95 "JPEG:$out/limiter_background.jpg"
