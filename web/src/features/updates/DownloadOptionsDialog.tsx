import { DefaultDownloadBase, getDownloadLinks, InstallerKeys, InstallerText } from './downloadLinks.ts'
import { useVersionState } from './useVersionState.ts'

export function DownloadOptionsDialog({ onClose, downloadBase = DefaultDownloadBase }: { onClose: () => void; downloadBase?: string }) {
  const state = useVersionState()
  const links = getDownloadLinks(state, downloadBase)
  const offered = InstallerKeys.filter((key) => links[key] !== '')
  return (
    <div role="dialog" aria-modal="true" aria-labelledby="download-options-title">
      <h2 id="download-options-title">Download Quillmar Business Solution</h2>
      <p>Current version: v{state.backendVersion || state.clientVersion}</p>
      <button type="button" aria-label="Close download options" onClick={onClose}>
        ×
      </button>
      <ul>
        {offered.map((key) => (
          <li key={key}>
            <a href={links[key]} onClick={onClose}>
              <strong>{InstallerText[key].label}</strong>
              <span>{InstallerText[key].description}</span>
            </a>
          </li>
        ))}
      </ul>
    </div>
  )
}
