import { useEffect, useState } from 'react'
import { FileArchive, FolderOpen } from 'lucide-react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Modal } from '../../kit/Modal.tsx'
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
    <Modal
      open={open}
      onClose={onClose}
      title="Support diagnostics"
      closeLabel="Close diagnostics"
      width="lg"
      footer={
        <>
          <Button
            icon={<FolderOpen aria-hidden="true" size={16} />}
            disabled={!desktop || busy}
            onClick={() => {
              void run(async () => {
                await SupportDiagnosticsService.openLogsFolder()
                return 'Opened the Quillmar log folder.'
              })
            }}
          >
            Open log folder
          </Button>
          <Button
            variant="primary"
            icon={<FileArchive aria-hidden="true" size={16} />}
            disabled={!desktop || busy}
            onClick={() => {
              void run(async () => `Diagnostic bundle saved to ${await SupportDiagnosticsService.exportDiagnostics()}`)
            }}
          >
            Export support bundle
          </Button>
        </>
      }
    >
      <p>Use these logs when Quillmar cannot sign in or complete an operation.</p>
      <dl className="facts facts--stacked">
        <dt>Diagnostic reference</dt>
        <dd>
          <code>{TelemetryLogger.getSessionId()}</code>
        </dd>
        <dt>Log location</dt>
        <dd>
          <code data-testid="log-directory">{info?.directory ?? 'Loading…'}</code>
        </dd>
      </dl>
      {info !== null && info.files.length > 0 && (
        <ul aria-label="Log files" className="file-list">
          {info.files.map((file) => (
            <li key={file.name}>
              <span>{file.name}</span> <span className="muted">{fileSizeText(file.sizeBytes)}</span>
            </li>
          ))}
        </ul>
      )}
      <p className="muted">Passwords, access tokens, request bodies, and query values are excluded. Logs rotate at 10 MB and are retained for up to 14 days.</p>
      <p role="status" className="status-line">
        {status}
      </p>
      {!desktop && <Alert tone="info">These actions are available in the installed Windows application.</Alert>}
    </Modal>
  )
}
