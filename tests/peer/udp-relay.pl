#!/usr/bin/perl
# The native half of the device test peer's UDP addresses.
#
# Under Wine a UDP socket bound to a 127.0.0.x address other than 127.0.0.1 is bound to all
# addresses instead, so whatever it sends leaves from 127.0.0.1 and a device could not be told
# from another by its address. The peer (inside the Windows test program) therefore asks this
# relay, a plain Linux process, to hold the sockets of such addresses; datagrams travel between
# the two through one tunnel socket on 127.0.0.1.
#
#   udp-relay.pl <peer tunnel port>
#
# Tunnel messages (ids and ports big-endian 16-bit, addresses 4 bytes in network order):
#   relay -> peer   'H'                              ready
#                   'o' id port                      socket id opened, bound to port
#                   'e' id text                      socket id not opened
#                   'D' id addr port payload         payload arrived on socket id from addr:port
#   peer -> relay   'K'                              keep-alive
#                   'O' id "a.b.c.d:port"            open socket id (port 0: a free one)
#                   'S' id addr port payload         send payload from socket id to addr:port
#                   'C' id                           close socket id
#                   'Q'                              quit
# The relay quits on its own when the peer has been silent for 3 s (the test has ended), and
# sends to nothing outside 127.0.0.0/8.
use strict;
use warnings;
use Socket qw(PF_INET SOCK_DGRAM IPPROTO_UDP SOL_SOCKET SO_RCVBUF SO_SNDBUF
              inet_aton pack_sockaddr_in unpack_sockaddr_in sockaddr_family);
use POSIX ();

my $peer_port = shift;
die "usage: udp-relay.pl <peer tunnel port>\n" unless defined $peer_port && $peer_port =~ /^\d+$/;

# Off the test program's pipes, so that nothing waits for this process to close them.
open(STDIN, '<', '/dev/null');
open(STDOUT, '>', '/dev/null');
if ($ENV{DEVICE_PEER_RELAY_LOG}) {
    open(STDERR, '>>', $ENV{DEVICE_PEER_RELAY_LOG});
} else {
    open(STDERR, '>', '/dev/null');
}
POSIX::close($_) for 3 .. 255;

sub udp_socket {
    my ($address, $port) = @_;
    my $packed = inet_aton($address);
    return (undef, "not an address: $address") unless $packed;
    return (undef, "not in 127.0.0.0/8: $address") unless substr($packed, 0, 1) eq "\x7f";
    socket(my $s, PF_INET, SOCK_DGRAM, IPPROTO_UDP) or return (undef, "socket: $!");
    setsockopt($s, SOL_SOCKET, SO_RCVBUF, pack('i', 4 << 20));
    setsockopt($s, SOL_SOCKET, SO_SNDBUF, pack('i', 4 << 20));
    bind($s, pack_sockaddr_in($port, $packed)) or return (undef, "bind $address:$port: $!");
    return ($s, '');
}

my ($tunnel, $error) = udp_socket('127.0.0.1', 0);
die "$error\n" unless $tunnel;
my $peer = pack_sockaddr_in($peer_port, inet_aton('127.0.0.1'));
send($tunnel, 'H', 0, $peer);

my %sockets;    # id -> socket
my $heard = time;

for (;;) {
    my $rin = '';
    vec($rin, fileno($tunnel), 1) = 1;
    vec($rin, fileno($sockets{$_}), 1) = 1 for keys %sockets;
    my $n = select(my $rout = $rin, undef, undef, 0.5);
    exit 0 if time - $heard > 3;
    next if $n <= 0;

    if (vec($rout, fileno($tunnel), 1)) {
        my $from = recv($tunnel, my $msg, 70000, 0);
        if (defined $from && $from eq $peer && length $msg) {
            $heard = time;
            my $op = substr($msg, 0, 1);
            if ($op eq 'Q') {
                exit 0;
            } elsif ($op eq 'O' && length $msg >= 3) {
                my $id = unpack('n', substr($msg, 1, 2));
                my ($address, $port) = substr($msg, 3) =~ /^([\d.]+):(\d+)$/;
                my ($s, $why) = defined $port ? udp_socket($address, $port) : (undef, 'bad request');
                if ($s) {
                    close($sockets{$id}) if $sockets{$id};
                    $sockets{$id} = $s;
                    my ($bound) = unpack_sockaddr_in(getsockname($s));
                    send($tunnel, 'o' . pack('nn', $id, $bound), 0, $peer);
                } else {
                    send($tunnel, 'e' . pack('n', $id) . $why, 0, $peer);
                }
            } elsif ($op eq 'S' && length $msg >= 9) {
                my ($id, $port) = (unpack('n', substr($msg, 1, 2)), unpack('n', substr($msg, 7, 2)));
                my $address = substr($msg, 3, 4);
                if ($sockets{$id} && substr($address, 0, 1) eq "\x7f") {
                    send($sockets{$id}, substr($msg, 9), 0, pack_sockaddr_in($port, $address));
                }
            } elsif ($op eq 'C' && length $msg >= 3) {
                my $id = unpack('n', substr($msg, 1, 2));
                close(delete $sockets{$id}) if $sockets{$id};
            }
        }
    }
    for my $id (keys %sockets) {
        my $s = $sockets{$id};
        next unless vec($rout, fileno($s), 1);
        my $from = recv($s, my $data, 70000, 0);
        next unless defined $from && length $from && sockaddr_family($from) == PF_INET;
        my ($port, $address) = unpack_sockaddr_in($from);
        send($tunnel, 'D' . pack('n', $id) . $address . pack('n', $port) . $data, 0, $peer);
    }
}
