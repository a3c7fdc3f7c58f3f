export type ConnectionStatus = 'online' | 'offline'
type Listener = (status: ConnectionStatus) => void

// The page's one online/offline signal.
function createConnectionMonitor() {
  let online = typeof navigator === 'undefined' ? true : navigator.onLine
  const listeners = new Set<Listener>()
  const notify = (status: ConnectionStatus): void => {
    for (const listener of listeners) {
      try {
        listener(status)
      } catch (error) {
        console.error('ConnectionMonitor: Listener error:', error)
      }
    }
  }
  const onOnline = (): void => {
    const was = online
    online = true
    if (!was) notify('online')
  }
  const onOffline = (): void => {
    const was = online
    online = false
    if (was) {
      console.warn('ConnectionMonitor: Connection lost')
      notify('offline')
    }
  }
  window.addEventListener('online', onOnline)
  window.addEventListener('offline', onOffline)
  return {
    subscribe(listener: Listener): () => void {
      listeners.add(listener)
      listener(online ? 'online' : 'offline')
      return () => listeners.delete(listener)
    },
    getStatus: (): boolean => online,
    destroy(): void {
      window.removeEventListener('online', onOnline)
      window.removeEventListener('offline', onOffline)
      listeners.clear()
    },
  }
}

export const ConnectionMonitor = createConnectionMonitor()
