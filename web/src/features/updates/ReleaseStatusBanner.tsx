import { useState } from 'react'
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
    <button type="button" disabled={isUpdating(update.status)} onClick={() => void update.run()}>
      {isUpdating(update.status) ? 'Updating...' : update.label}
    </button>
  )

  if (!required) {
    return (
      <aside className="release-banner" role="status">
        <span>
          {title}: {text}
        </span>
        {button}
        <button
          type="button"
          onClick={() => {
            setDismissed(backendVersion)
          }}
        >
          Dismiss
        </button>
        {statusLine !== '' && <span>{statusLine}</span>}
        {update.error !== '' && <span role="alert">{update.error}</span>}
      </aside>
    )
  }

  const links = getDownloadLinks(state, downloadBase)
  return (
    <div className="modal-backdrop blocking">
      <div role="alertdialog" aria-modal="true" aria-labelledby="release-required-title">
        <h2 id="release-required-title">{title}</h2>
        <p>{text}</p>
        {is_browser_runtime() && <p>Refresh the browser to load the latest web application.</p>}
        {button}
        {statusLine !== '' && <p data-testid="update-status">{statusLine}</p>}
        {update.status === 'downloading' && update.percent !== null && (
          <progress aria-label="Update download progress" max={100} value={update.percent} />
        )}
        {update.error !== '' && <p role="alert">{update.error}</p>}
        <details>
          <summary>Other download options</summary>
          {InstallerKeys.filter((key) => links[key] !== '').map((key) => (
            <button type="button" key={key} onClick={() => void openExternalLink(links[key])}>
              {InstallerText[key].label}
            </button>
          ))}
        </details>
      </div>
    </div>
  )
}
