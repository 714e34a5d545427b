#!/usr/bin/perl
# The burst benchmark's sender: a plain Linux process beside the program, so
# that sending competes neither with the program's threads nor with Wine.
#
#   udp-burst-sender.pl <from address> <to address> <to port> <count> <rate/s> <frame hex> <control port>
#
# Sends <count> copies of the frame from <from address> (a free port) to
# <to address>:<to port> at a fixed rate (in steps of one millisecond), then
# tells 127.0.0.1:<control port> "DONE <sent> <milliseconds>". Sends to
# nothing outside 127.0.0.0/8.
use strict;
use warnings;
use Socket qw(PF_INET SOCK_DGRAM IPPROTO_UDP SOL_SOCKET SO_SNDBUF inet_aton pack_sockaddr_in);
use Time::HiRes qw(time usleep);
use POSIX ();

my ($from, $to, $port, $count, $rate, $hex, $control) = @ARGV;
die "usage: udp-burst-sender.pl from to port count rate hex control\n" unless defined $control;
open(STDIN, '<', '/dev/null');
open(STDOUT, '>', '/dev/null');
open(STDERR, '>', '/dev/null');
POSIX::close($_) for 3 .. 255;

for my $a ($from, $to) {
    my $packed = inet_aton($a) or exit 1;
    exit 1 unless substr($packed, 0, 1) eq "\x7f";
}
socket(my $s, PF_INET, SOCK_DGRAM, IPPROTO_UDP) or exit 1;
setsockopt($s, SOL_SOCKET, SO_SNDBUF, pack('i', 4 << 20));
bind($s, pack_sockaddr_in(0, inet_aton($from))) or exit 1;
my $dest = pack_sockaddr_in($port, inet_aton($to));
my $frame = pack('H*', $hex);

my $sent = 0;
my $start = time;
my $step = 0;
while ($sent < $count) {
    ++$step;
    # Due by the end of this millisecond step.
    my $due = int($rate * $step / 1000);
    $due = $count if $due > $count;
    while ($sent < $due) {
        send($s, $frame, 0, $dest);
        ++$sent;
    }
    my $wait = $start + $step / 1000 - time;
    usleep($wait * 1e6) if $wait > 0;
}
my $ms = (time - $start) * 1000;
send($s, sprintf("DONE %d %.0f", $sent, $ms), 0, pack_sockaddr_in($control, inet_aton('127.0.0.1')));
exit 0;
