import { useEffect, useState } from 'react'
import { is_desktop_host } from '../../platform/runtime/runtime.ts'
import { TelemetryLogger } from '../../platform/telemetry/telemetryLogger.ts'
import { fileSizeText, SupportDiagnosticsService, type LogInfo } from './supportDiagnosticsService.ts'

function messageOf(error: unknown, fallback: string): string {
  return error instanceof Error && error.message !== '' ? error.message : fallback
}

export function SupportDiagnosticsDialog({ open, onClose }: { open: boolean; onClose: () => void }) {
  const [info, setInfo] = useState<LogInfo | null>(null)
  const [status, setStatus] = useState('')
  const [busy, setBusy] = useState(false)
  const desktop = is_desktop_host()

  useEffect(() => {
    if (!open) return
    let current = true
    SupportDiagnosticsService.getLogInfo().then(
      (loaded) => {
        if (current) setInfo(loaded)
      },
      (error: unknown) => {
        TelemetryLogger.error('support.diagnostics.load_failed', 'Could not load diagnostic log information', { error: messageOf(error, '') })
        if (current) setStatus('Log information is unavailable.')
      },
    )
    return () => {
      current = false
    }
  }, [open])

  if (!open) return null

  const run = async (action: () => Promise<string>): Promise<void> => {
    setBusy(true)
    try {
      setStatus(await action())
    } catch (error) {
      TelemetryLogger.error('support.diagnostics.action_failed', 'A support diagnostics action failed', { error: messageOf(error, '') })
      setStatus(messageOf(error, 'The diagnostic action could not be completed.'))
    } finally {
      setBusy(false)
    }
  }

  return (
    <div
      className="modal-backdrop"
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) onClose()
      }}
    >
      <div role="dialog" aria-modal="true" aria-labelledby="support-diagnostics-title">
        <button type="button" aria-label="Close diagnostics" onClick={onClose}>
          ×
        </button>
        <h2 id="support-diagnostics-title">Support diagnostics</h2>
        <p>Use these logs when Quillmar cannot sign in or complete an operation.</p>
        <h3>Diagnostic reference</h3>
        <code>{TelemetryLogger.getSessionId()}</code>
        <h3>Log location</h3>
        <code data-testid="log-directory">{info?.directory ?? 'Loading…'}</code>
        <ul aria-label="Log files">
          {info?.files.map((file) => (
            <li key={file.name}>
              <span>{file.name}</span> <span>{fileSizeText(file.sizeBytes)}</span>
            </li>
          ))}
        </ul>
        <p>Passwords, access tokens, request bodies, and query values are excluded. Logs rotate at 10 MB and are retained for up to 14 days.</p>
        <p role="status">{status}</p>
        {!desktop && <p>These actions are available in the installed Windows application.</p>}
        <button
          type="button"
          disabled={!desktop || busy}
          onClick={() => {
            void run(async () => {
              await SupportDiagnosticsService.openLogsFolder()
              return 'Opened the Quillmar log folder.'
            })
          }}
        >
          Open log folder
        </button>
        <button
          type="button"
          disabled={!desktop || busy}
          onClick={() => {
            void run(async () => `Diagnostic bundle saved to ${await SupportDiagnosticsService.exportDiagnostics()}`)
          }}
        >
          Export support bundle
        </button>
      </div>
    </div>
  )
}
