export type ConnectionStatus = 'online' | 'offline'
type Listener = (status: ConnectionStatus) => void

// While the service does not answer it is asked again this often.
export const ServiceProbeMs = 10_000

// The page's one online/offline signal: the browser's flag and whether the
// business service answers. WebKitGTK keeps `navigator.onLine` true when the
// route is lost, and a service or an internet that is down leaves the shop's
// own network up, so a call that got no answer counts as offline until a call
// (the probe or any other) is answered again.
export function createConnectionMonitor() {
  let networkUp = typeof navigator === 'undefined' ? true : navigator.onLine
  let serviceAnswers = true
  let probe: (() => Promise<unknown>) | null = null
  let probeTimer: ReturnType<typeof setTimeout> | null = null
  const listeners = new Set<Listener>()
  const online = (): boolean => networkUp && serviceAnswers

  const notify = (status: ConnectionStatus): void => {
    for (const listener of listeners) {
      try {
        listener(status)
      } catch (error) {
        console.error('ConnectionMonitor: Listener error:', error)
      }
    }
  }
  const change = (update: () => void): void => {
    const was = online()
    update()
    const now = online()
    if (was === now) return
    if (!now) console.warn('ConnectionMonitor: Connection lost')
    notify(now ? 'online' : 'offline')
  }

  const stopProbing = (): void => {
    if (probeTimer !== null) clearTimeout(probeTimer)
    probeTimer = null
  }
  const probeLater = (): void => {
    if (probe === null || probeTimer !== null || serviceAnswers) return
    const ask = probe
    probeTimer = setTimeout(() => {
      probeTimer = null
      // The probe's answer, or its failure, reaches the monitor through the client.
      void ask()
        .catch(() => undefined)
        .finally(probeLater)
    }, ServiceProbeMs)
  }

  const onOnline = (): void => {
    change(() => {
      networkUp = true
    })
  }
  const onOffline = (): void => {
    change(() => {
      networkUp = false
    })
  }
  window.addEventListener('online', onOnline)
  window.addEventListener('offline', onOffline)
  return {
    subscribe(listener: Listener): () => void {
      listeners.add(listener)
      listener(online() ? 'online' : 'offline')
      return () => listeners.delete(listener)
    },
    getStatus: online,
    // The service answered a call, whatever it said.
    serviceAnswered(): void {
      stopProbing()
      change(() => {
        serviceAnswers = true
      })
    },
    // A call got no answer: the connection failed or the time ran out.
    serviceUnreachable(): void {
      change(() => {
        serviceAnswers = false
      })
      probeLater()
    },
    // How the monitor asks whether the service is back.
    probeWith(next: () => Promise<unknown>): void {
      probe = next
      probeLater()
    },
    destroy(): void {
      stopProbing()
      window.removeEventListener('online', onOnline)
      window.removeEventListener('offline', onOffline)
      listeners.clear()
    },
  }
}

export const ConnectionMonitor = createConnectionMonitor()
