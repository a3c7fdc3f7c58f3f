import type { HubConnection, HubConnectionState } from '@microsoft/signalr'
import { identityHeaders, storedAccessToken } from '../api/requestIdentity.ts'
import { settings } from '../config/settings.ts'
import { DeviceService } from '../storage/deviceService.ts'
import { normalizeNotification, type Notification } from './notification.ts'

export type HubState = 'disconnected' | 'connecting' | 'connected' | 'reconnecting'
type Callback = (notification: Notification) => void
type StateCallback = (state: HubState, previous: HubState) => void

export const ReconnectDelaysMs = [0, 2_000, 10_000, 30_000]
export const FirstRetryDelayMs = 5_000
export const MaxRetryDelayMs = 60_000

// Builds the hub connection; tests give their own.
export type ConnectionFactory = (url: string, headers: Record<string, string>) => HubConnection | Promise<HubConnection>

// The hub client arrives with the first connection, not with the page.
const signalrConnection: ConnectionFactory = async (url, headers) => {
  const { HubConnectionBuilder, LogLevel } = await import('@microsoft/signalr')
  return new HubConnectionBuilder()
    .withUrl(url, {
      headers,
      accessTokenFactory: () => {
        const token = storedAccessToken()
        if (token) return token
        console.warn('NotificationService: Token not available during connection')
        return ''
      },
    })
    .withAutomaticReconnect(ReconnectDelaysMs)
    .configureLogging(LogLevel.Information)
    .withKeepAliveInterval(15_000)
    .withServerTimeout(60_000)
    .build()
}

function isBadRequest(error: unknown): boolean {
  const e = error as { message?: unknown; statusCode?: unknown } | null
  return (typeof e?.message === 'string' && e.message.includes('400')) || e?.statusCode === 400
}

export function createNotificationService(factory: ConnectionFactory = signalrConnection) {
  let connection: HubConnection | null = null
  let state: HubState = 'disconnected'
  let retryTimer: ReturnType<typeof setTimeout> | null = null
  let retryDelay = FirstRetryDelayMs
  // A stop ends the generation: a start still running for an older one drops
  // its connection, so the page never keeps two.
  let generation = 0
  let pending: { generation: number; run: Promise<void> } | null = null
  const subscriptions = new Map<string, Set<Callback>>()
  const stateCallbacks = new Set<StateCallback>()

  const updateConnectionState = (next: HubState): void => {
    const previous = state
    state = next
    for (const callback of stateCallbacks) {
      try {
        callback(next, previous)
      } catch (error) {
        console.error('NotificationService: Error in state change callback', error)
      }
    }
  }

  const cancelRetry = (): void => {
    if (retryTimer !== null) clearTimeout(retryTimer)
    retryTimer = null
  }

  // One retry pending at most; an attempt that fails schedules the next one
  // itself (in `connect`), each after twice the wait of the one before.
  const scheduleRetry = (): void => {
    if (retryTimer !== null) return
    const delay = retryDelay
    retryTimer = setTimeout(() => {
      retryTimer = null
      if (state !== 'disconnected') return
      retryDelay = Math.min(delay * 2, MaxRetryDelayMs)
      console.info(`NotificationService: Persistent retry (backoff ${String(delay / 1000)}s)...`)
      service.initialize().catch(() => undefined)
    }, delay)
  }

  const handleNotification = (payload: unknown): void => {
    const notification = normalizeNotification(payload)
    for (const callback of subscriptions.get(notification.type) ?? []) {
      try {
        callback(notification)
      } catch (error) {
        console.error(`NotificationService: Error in callback for type ${notification.type}`, error)
      }
    }
  }

  // Only the current hub speaks: a superseded one may still close or deliver
  // while it is being stopped.
  const register = (hub: HubConnection): void => {
    const current = (): boolean => hub === connection
    hub.on('ReceiveNotification', (payload: unknown) => {
      if (current()) handleNotification(payload)
    })
    hub.onclose(() => {
      if (!current()) return
      console.warn('NotificationService: Connection closed')
      updateConnectionState('disconnected')
      scheduleRetry()
    })
    hub.onreconnecting(() => {
      if (!current()) return
      console.warn('NotificationService: Reconnecting...')
      updateConnectionState('reconnecting')
    })
    hub.onreconnected(() => {
      if (current()) updateConnectionState('connected')
    })
  }

  // Stops a hub that is no longer (or never became) the current one.
  const drop = async (hub: HubConnection | null): Promise<void> => {
    if (hub === null) return
    if (connection === hub) connection = null
    await hub.stop().catch(() => undefined)
  }

  const connect = async (): Promise<void> => {
    const own = generation
    const existing = connection
    if (existing) {
      // A hub reconnecting on its own is left to it: dropping it here would
      // also drop the retry its close schedules.
      if (state === 'connected' || state === 'connecting' || state === 'reconnecting') return
      try {
        updateConnectionState('connecting')
        await existing.start()
        if (own !== generation) {
          await drop(existing)
          return
        }
        updateConnectionState('connected')
        return
      } catch {
        if (own !== generation) return
        console.warn('NotificationService: Failed to restart existing connection, will create new one')
        if (connection === existing) connection = null
      }
    }
    updateConnectionState('connecting')
    if (!storedAccessToken()) {
      console.warn('NotificationService: No authentication token available')
      updateConnectionState('disconnected')
      return
    }
    const headers: Partial<Record<string, string>> = identityHeaders(true)
    if (!headers.BusinessId || !headers.OutletId) {
      console.warn('NotificationService: Missing required tenant headers', { BusinessId: headers.BusinessId, OutletId: headers.OutletId })
      updateConnectionState('disconnected')
      return
    }
    const deviceId = await DeviceService.getDeviceId()
    if (own !== generation) return
    if (!deviceId) {
      console.warn('NotificationService: Device ID not available')
      updateConnectionState('disconnected')
      return
    }
    const query = new URLSearchParams({
      businessId: headers.BusinessId,
      outletId: headers.OutletId,
      deviceId,
      deployment: headers.Deployment ?? 'cloud',
    })
    const hubHeaders = { BusinessId: headers.BusinessId, OutletId: headers.OutletId, DeviceId: deviceId, Deployment: headers.Deployment ?? 'cloud' }
    let hub: HubConnection | null = null
    try {
      hub = await factory(`${settings.apiBaseUrl}/notificationHub?${query.toString()}`, hubHeaders)
      connection = hub
      register(hub)
      await hub.start()
      if (own !== generation) {
        await drop(hub)
        return
      }
      cancelRetry()
      retryDelay = FirstRetryDelayMs
      updateConnectionState('connected')
    } catch (error) {
      if (own !== generation) {
        await drop(hub)
        return
      }
      console.error('NotificationService: ✗ Connection failed', error)
      updateConnectionState('disconnected')
      if (isBadRequest(error)) {
        console.error('NotificationService: Authentication/Authorization failed (400). Please check token and headers.')
        await drop(hub)
      } else scheduleRetry()
      throw error
    }
  }

  const service = {
    initialize(): Promise<void> {
      if (pending?.generation !== generation) {
        const run = connect().finally(() => {
          if (pending?.run === run) pending = null
        })
        pending = { generation, run }
      }
      return pending.run
    },

    // Forgets the hub before waiting for it to close, so a start made
    // meanwhile builds its own and keeps it.
    async stop(): Promise<void> {
      generation += 1
      cancelRetry()
      const closing = connection
      connection = null
      updateConnectionState('disconnected')
      try {
        await closing?.stop()
      } catch (error) {
        console.error('NotificationService: Error stopping connection', error)
      }
    },

    async restart(): Promise<void> {
      await service.stop()
      await service.initialize()
    },

    // The business service answers again: a hub that is down, or waiting for
    // its own next reconnection attempt, connects now instead of at its next
    // retry, which may be a minute away.
    reconnectNow(): Promise<void> {
      if (state === 'connected' || state === 'connecting') return Promise.resolve()
      return state === 'reconnecting' ? service.restart() : service.initialize()
    },

    subscribe(type: string, callback: Callback): () => void {
      const set = subscriptions.get(type) ?? new Set<Callback>()
      set.add(callback)
      subscriptions.set(type, set)
      return () => {
        service.unsubscribe(type, callback)
      }
    },

    unsubscribe(type: string, callback: Callback): void {
      subscriptions.get(type)?.delete(callback)
    },

    handleNotification,

    onConnectionStateChange(callback: StateCallback): () => void {
      stateCallbacks.add(callback)
      return () => stateCallbacks.delete(callback)
    },

    getConnectionState: (): HubState => state,
    isConnected: (): boolean => String(connection?.state) === ('Connected' satisfies `${HubConnectionState}`),
  }
  return service
}

export const NotificationService = createNotificationService()
