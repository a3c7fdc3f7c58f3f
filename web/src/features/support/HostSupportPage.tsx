import { HostSupportConsole } from './HostSupportConsole.tsx'

// The console as the page at /support/maintenance, or in a wide dialog elsewhere.
export function HostSupportPage({ embedded, onClose }: { embedded: boolean; onClose?: () => void }) {
  if (embedded) {
    return (
      <main>
        <nav aria-label="Breadcrumb">Administrative / Host support</nav>
        <h1>Host support</h1>
        <HostSupportConsole />
      </main>
    )
  }
  return (
    <div className="modal-backdrop">
      <div role="dialog" aria-modal="true" aria-label="Host support" className="modal-extra-wide">
        <h1>Host support</h1>
        <button type="button" aria-label="Close" onClick={onClose}>
          ×
        </button>
        <HostSupportConsole />
      </div>
    </div>
  )
}
