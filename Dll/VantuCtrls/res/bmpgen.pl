#!/usr/bin/perl
# Writes the small bitmaps the controls are built with, as Windows BMP files.
#   bmpgen.pl arrow OUT up|down single|double   14 x 14, 16 colours, magenta ground
#   bmpgen.pl face OUT WIDTH HEIGHT RRGGBB      24 bits: a filled face with a dark
#                                              frame and a white 4 x 4 mark at its
#                                              top-left corner
use strict;
use warnings;

sub bmp_file {
    my ($w, $h, $bpp, $palette, $rows) = @_;   # rows top to bottom, each packed
    my $stride = int(($w * $bpp + 31) / 32) * 4;
    my $pixels = '';
    for my $row (reverse @$rows) {
        $pixels .= $row . ("\0" x ($stride - length $row));
    }
    my $pal = join '', map { pack 'CCCC', $_->[2], $_->[1], $_->[0], 0 } @$palette;
    my $offset = 14 + 40 + length $pal;
    my $info = pack 'VllvvVVllVV', 40, $w, $h, 1, $bpp, 0, length $pixels, 2835, 2835,
                    scalar @$palette, 0;
    return pack('a2VvvV', 'BM', $offset + length $pixels, 0, 0, $offset) . $info . $pal . $pixels;
}

sub save {
    my ($path, $bytes) = @_;
    open my $fh, '>:raw', $path or die "bmpgen: $path: $!\n";
    print $fh $bytes;
    close $fh or die "bmpgen: $path: $!\n";
}

my $kind = shift @ARGV // '';
if ($kind eq 'arrow') {
    my ($out, $dir, $count) = @ARGV;
    die "usage: bmpgen.pl arrow OUT up|down single|double\n" unless $out && $dir && $count;
    # 0 magenta (transparent), 1 dark grey, 2 white highlight.
    my @palette = ([255, 0, 255], [64, 64, 64], [255, 255, 255]);
    push @palette, [0, 0, 0] while @palette < 16;
    my @grid = map { [(0) x 14] } 0 .. 13;
    my @tips = $count eq 'double' ? (2, 7) : (4);
    my $height = $count eq 'double' ? 5 : 6;
    for my $tip (@tips) {
        for my $i (0 .. $height - 1) {
            my $y = $dir eq 'up' ? $tip + $i : 13 - $tip - $i;
            for my $x (7 - $i - 1 .. 6 + $i) {
                $grid[$y][$x] = 1 if $x >= 0 && $x < 14;
            }
        }
    }
    my @rows = map {
        my @r = @$_;
        join '', map { chr(($r[2 * $_] << 4) | $r[2 * $_ + 1]) } 0 .. 6;
    } @grid;
    save($out, bmp_file(14, 14, 4, \@palette, \@rows));
} elsif ($kind eq 'face') {
    my ($out, $w, $h, $hex) = @ARGV;
    die "usage: bmpgen.pl face OUT WIDTH HEIGHT RRGGBB\n" unless $out && $w && $h && $hex;
    my @c = map { hex } unpack '(A2)3', $hex;
    my @dark = map { int($_ / 2) } @c;
    my @rows;
    for my $y (0 .. $h - 1) {
        my $row = '';
        for my $x (0 .. $w - 1) {
            my @p = ($x < 4 && $y < 4) ? (255, 255, 255)
                  : ($x == 0 || $y == 0 || $x == $w - 1 || $y == $h - 1) ? @dark : @c;
            $row .= pack 'CCC', $p[2], $p[1], $p[0];
        }
        push @rows, $row;
    }
    save($out, bmp_file($w, $h, 24, [], \@rows));
} else {
    die "usage: bmpgen.pl arrow|face ...\n";
}
