import { createServer, request as forward, type IncomingMessage, type ServerResponse } from 'node:http'
import type { AddressInfo } from 'node:net'

// A proxy in front of the fake service that loses replies as a network does:
// the request reaches the service (which records it), then the browser's
// connection is closed before any answer, after the headers, or after half the
// body; or no answer comes at all, until the page gives up waiting. Closed
// before any byte, a browser may send the request again on its own over a new
// connection; once the headers have come it never does, so that is how a
// write the service knows by no key is cut. A held reply closes nothing, so
// the browser never sends it again either.

export type Cut = 'before-answer' | 'after-headers' | 'half-body' | 'held'

export interface CuttingProxy {
  origin: string
  // Cuts the next reply of a route ("POST /path"); with `times`, that many
  // replies, so a resend the browser makes on its own is cut as well; 0
  // clears what is left of a plan.
  cutNext: (route: string, cut: Cut, times?: number) => void
  stop: () => Promise<void>
}

export async function startCuttingProxy(target: string): Promise<CuttingProxy> {
  const cuts = new Map<string, { cut: Cut; left: number }>()
  const upstream = new URL(target)

  const relay = (incoming: IncomingMessage, outgoing: ServerResponse): void => {
    const path = new URL(incoming.url ?? '/', 'http://proxy').pathname
    const route = `${incoming.method ?? 'GET'} ${path}`
    const planned = cuts.get(route)
    const cut = planned?.cut
    if (planned !== undefined && --planned.left <= 0) cuts.delete(route)
    const ask = forward({ host: upstream.hostname, port: upstream.port, method: incoming.method, path: incoming.url, headers: incoming.headers }, (answer) => {
      const chunks: Buffer[] = []
      answer.on('data', (chunk: Buffer) => chunks.push(chunk))
      // The service itself cut its reply after part of it: the browser gets
      // that part, then the cut, and so never sends the request again itself.
      answer.on('close', () => {
        if (answer.complete) return
        outgoing.writeHead(answer.statusCode ?? 502, answer.headers)
        outgoing.write(Buffer.concat(chunks))
        setTimeout(() => incoming.socket.destroy(), 20)
      })
      answer.on('end', () => {
        const body = Buffer.concat(chunks)
        if (cut === 'held') return
        if (cut === 'before-answer') {
          incoming.socket.destroy()
          return
        }
        const headers = { ...answer.headers, 'content-length': String(body.length) }
        outgoing.writeHead(answer.statusCode ?? 502, headers)
        if (cut === 'after-headers') {
          outgoing.flushHeaders()
          setTimeout(() => incoming.socket.destroy(), 20)
          return
        }
        if (cut === 'half-body') {
          outgoing.write(body.subarray(0, Math.floor(body.length / 2)))
          setTimeout(() => incoming.socket.destroy(), 20)
          return
        }
        outgoing.end(body)
      })
    })
    ask.on('error', () => incoming.socket.destroy())
    incoming.pipe(ask)
  }

  const server = createServer(relay)
  await new Promise<void>((resolve, reject) => {
    server.once('error', reject)
    server.listen(0, '127.0.0.1', resolve)
  })
  return {
    origin: `http://127.0.0.1:${String((server.address() as AddressInfo).port)}`,
    cutNext: (route, cut, times = 1) => {
      if (times > 0) cuts.set(route, { cut, left: times })
      else cuts.delete(route)
    },
    stop: () =>
      new Promise<void>((resolve) => {
        server.closeAllConnections()
        server.close(() => {
          resolve()
        })
      }),
  }
}
