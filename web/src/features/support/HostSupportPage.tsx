import { Modal } from '../../kit/Modal.tsx'
import { HostSupportConsole } from './HostSupportConsole.tsx'
import { useHostSupportConsole } from './useHostSupportConsole.ts'

const ExtraWide = '960px'

// The console as the page at /support/maintenance, or in a wide dialog elsewhere
// that a backdrop press leaves open and Escape closes only while nothing is under way.
export function HostSupportPage({ embedded, onClose }: { embedded: boolean; onClose?: () => void }) {
  const support = useHostSupportConsole()
  const settled = support.prepared === null && support.preview === null && !support.busy

  if (embedded) {
    return (
      <section className="page host-support-page">
        <nav aria-label="Breadcrumb" className="breadcrumbs">
          Administrative / Host support
        </nav>
        <h1>Host support</h1>
        <HostSupportConsole support={support} />
      </section>
    )
  }
  return (
    <Modal
      open
      onClose={() => {
        if (!support.busy) onClose?.()
      }}
      title="Host support"
      closeLabel="Close"
      width={ExtraWide}
      closable={!support.busy}
      closeOnBackdrop={false}
      closeOnEscape={settled}
    >
      <HostSupportConsole support={support} />
    </Modal>
  )
}
