import { useEffect } from 'react'
import { HostSupportConsole } from './HostSupportConsole.tsx'
import { useHostSupportConsole } from './useHostSupportConsole.ts'

// The console as the page at /support/maintenance, or in a wide dialog elsewhere
// that a backdrop press leaves open.
export function HostSupportPage({ embedded, onClose }: { embedded: boolean; onClose?: () => void }) {
  const support = useHostSupportConsole()
  const settled = support.prepared === null && support.preview === null && !support.busy

  useEffect(() => {
    if (embedded) return undefined
    const onKey = (event: KeyboardEvent): void => {
      if (event.key === 'Escape' && settled) onClose?.()
    }
    window.addEventListener('keydown', onKey)
    return () => {
      window.removeEventListener('keydown', onKey)
    }
  }, [embedded, settled, onClose])

  if (embedded) {
    return (
      <main>
        <nav aria-label="Breadcrumb">Administrative / Host support</nav>
        <h1>Host support</h1>
        <HostSupportConsole support={support} />
      </main>
    )
  }
  return (
    <div className="modal-backdrop">
      <div role="dialog" aria-modal="true" aria-label="Host support" className="modal-extra-wide">
        <h1>Host support</h1>
        <button type="button" aria-label="Close" disabled={support.busy} onClick={onClose}>
          ×
        </button>
        <HostSupportConsole support={support} />
      </div>
    </div>
  )
}
