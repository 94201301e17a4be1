#!/usr/bin/env python3
"""Passes TCP connections from 127.0.0.1:LISTEN to 127.0.0.1:TARGET, holding every piece
of data for DELAY seconds in each direction, in order: a share that far away, as school
Wi-Fi or a busy server makes it.
usage: delayproxy.py LISTEN TARGET DELAY"""
import asyncio
import sys
import time

LISTEN, TARGET, DELAY = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3])


async def carry(reader, writer):
    pieces = asyncio.Queue()

    async def take():
        while True:
            data = await reader.read(65536)
            await pieces.put((time.monotonic() + DELAY, data))
            if not data:
                return

    async def give():
        while True:
            due, data = await pieces.get()
            wait = due - time.monotonic()
            if wait > 0:
                await asyncio.sleep(wait)
            if not data:
                writer.close()
                return
            writer.write(data)
            await writer.drain()

    await asyncio.gather(take(), give())


async def connection(client_reader, client_writer):
    server_reader, server_writer = await asyncio.open_connection("127.0.0.1", TARGET)
    await asyncio.gather(carry(client_reader, server_writer), carry(server_reader, client_writer),
                         return_exceptions=True)


async def main():
    server = await asyncio.start_server(connection, "127.0.0.1", LISTEN)
    async with server:
        await server.serve_forever()


asyncio.run(main())
