import type { IncomingMessage, Server } from 'node:http'
import type { Duplex } from 'node:stream'
import { WebSocketServer, type WebSocket } from 'ws'

// The service's notification hub: SignalR's negotiation and its JSON hub
// protocol over WebSocket, enough for the page's client to connect, stay
// alive and receive `ReceiveNotification` invocations.

const RecordSeparator = '\x1e'
const MessageType = { invocation: 1, ping: 6, close: 7 } as const
const PingIntervalMs = 10_000

export const HubPath = '/notificationHub'

export interface HubConnectionInfo {
  query: URLSearchParams
}

export interface NotificationHub {
  connections: HubConnectionInfo[]
  negotiate: () => unknown
  push: (payload: unknown) => number
  upgrade: (request: IncomingMessage, socket: Duplex, head: Buffer) => boolean
  // Ends every connection; the hub takes new ones.
  disconnect: () => void
  close: () => void
}

const frame = (message: unknown): string => JSON.stringify(message) + RecordSeparator

export function createNotificationHub(): NotificationHub {
  const sockets = new Set<WebSocket>()
  const connections: HubConnectionInfo[] = []
  const server = new WebSocketServer({ noServer: true })
  let counter = 0

  server.on('connection', (socket: WebSocket, request: IncomingMessage) => {
    let shookHands = false
    const ping = setInterval(() => {
      if (shookHands) socket.send(frame({ type: MessageType.ping }))
    }, PingIntervalMs)
    socket.on('message', (data: Buffer) => {
      for (const text of data.toString('utf8').split(RecordSeparator).filter((part) => part !== '')) {
        const message = JSON.parse(text) as { protocol?: string; type?: number }
        if (!shookHands) {
          shookHands = true
          const ok = message.protocol === 'json'
          socket.send(frame(ok ? {} : { error: `Protocol '${String(message.protocol)}' is not supported.` }))
          if (ok) {
            sockets.add(socket)
            connections.push({ query: new URL(request.url ?? '/', 'http://127.0.0.1').searchParams })
          } else socket.close()
        } else if (message.type === MessageType.close) socket.close()
      }
    })
    socket.on('close', () => {
      clearInterval(ping)
      sockets.delete(socket)
    })
  })

  return {
    connections,
    negotiate: () => {
      counter += 1
      const token = `hub-${String(counter)}`
      return {
        negotiateVersion: 1,
        connectionId: token,
        connectionToken: token,
        availableTransports: [{ transport: 'WebSockets', transferFormats: ['Text', 'Binary'] }],
      }
    },
    push: (payload) => {
      for (const socket of sockets) socket.send(frame({ type: MessageType.invocation, target: 'ReceiveNotification', arguments: [payload] }))
      return sockets.size
    },
    upgrade: (request, socket, head) => {
      if (new URL(request.url ?? '/', 'http://127.0.0.1').pathname !== HubPath) return false
      server.handleUpgrade(request, socket, head, (ws) => {
        server.emit('connection', ws, request)
      })
      return true
    },
    disconnect: () => {
      for (const socket of sockets) socket.terminate()
    },
    close: () => {
      for (const socket of sockets) socket.terminate()
      server.close()
    },
  }
}

export function attachHub(http: Server, hub: NotificationHub): void {
  http.on('upgrade', (request: IncomingMessage, socket: Duplex, head: Buffer) => {
    if (!hub.upgrade(request, socket, head)) socket.destroy()
  })
}
