import { useState } from 'react'
import { CircleArrowUp, X } from 'lucide-react'
import { Alert } from '../../kit/Alert.tsx'
import { Button, IconButton } from '../../kit/Button.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { is_browser_runtime } from '../../platform/runtime/runtime.ts'
import { DefaultDownloadBase, getDownloadLinks, InstallerKeys, InstallerText } from './downloadLinks.ts'
import { openExternalLink } from './externalLink.ts'
import { isUpdating, updateStatusText } from './updateStatusText.ts'
import { useUpdateAction } from './useUpdateAction.ts'
import { useVersionState } from './useVersionState.ts'

// The release state of the business service and its update action; the
// start-up release check that fills it runs at start-up.
export function ReleaseStatusBanner({ downloadBase = DefaultDownloadBase }: { downloadBase?: string }) {
  const state = useVersionState()
  const [dismissed, setDismissed] = useState('')
  const update = useUpdateAction(state, downloadBase)
  const { updateSeverity: severity, backendVersion } = state
  if (severity === 'none' || backendVersion === '' || (severity === 'optional' && dismissed === backendVersion)) return null

  const required = severity === 'required'
  const title = state.updateName || (required ? 'Update required' : 'Update available')
  const text = required
    ? `Current version: v${state.clientVersion || 'unknown'}. Required version: v${backendVersion}.`
    : `Version ${backendVersion} is available.`
  const statusLine = updateStatusText(update.status, update.percent)
  const button = (
    <Button variant="primary" busy={isUpdating(update.status)} busyText="Updating..." onClick={() => void update.run()}>
      {update.label}
    </Button>
  )

  if (!required) {
    return (
      <aside className="release-banner" role="status" aria-label={title}>
        <CircleArrowUp className="release-banner__icon" aria-hidden="true" size={20} />
        <span className="release-banner__text">
          <strong>{title}:</strong> {text}
          {statusLine !== '' && <span className="release-banner__status">{statusLine}</span>}
          {update.error !== '' && <span role="alert" className="release-banner__error">{update.error}</span>}
        </span>
        {button}
        <IconButton
          label="Dismiss"
          icon={<X aria-hidden="true" size={16} />}
          onClick={() => {
            setDismissed(backendVersion)
          }}
        />
      </aside>
    )
  }

  const links = getDownloadLinks(state, downloadBase)
  return (
    <Modal open onClose={() => undefined} title={title} role="alertdialog" closable={false} width="md">
      <p>{text}</p>
      {is_browser_runtime() && <p className="muted">Refresh the browser to load the latest web application.</p>}
      <div className="actions actions--start">{button}</div>
      {statusLine !== '' && <p data-testid="update-status">{statusLine}</p>}
      {update.status === 'downloading' && update.percent !== null && (
        <progress className="update-progress" aria-label="Update download progress" max={100} value={update.percent} />
      )}
      {update.error !== '' && <Alert tone="danger">{update.error}</Alert>}
      <details className="other-downloads">
        <summary>Other download options</summary>
        <div className="actions actions--start">
          {InstallerKeys.filter((key) => links[key] !== '').map((key) => (
            <Button key={key} size="sm" onClick={() => void openExternalLink(links[key])}>
              {InstallerText[key].label}
            </Button>
          ))}
        </div>
      </details>
    </Modal>
  )
}
