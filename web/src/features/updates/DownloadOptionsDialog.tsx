import { Download } from 'lucide-react'
import { Modal } from '../../kit/Modal.tsx'
import { DefaultDownloadBase, getDownloadLinks, InstallerKeys, InstallerText } from './downloadLinks.ts'
import { useVersionState } from './useVersionState.ts'

export function DownloadOptionsDialog({ onClose, downloadBase = DefaultDownloadBase }: { onClose: () => void; downloadBase?: string }) {
  const state = useVersionState()
  const links = getDownloadLinks(state, downloadBase)
  const offered = InstallerKeys.filter((key) => links[key] !== '')
  return (
    <Modal open onClose={onClose} title="Download Quillmar Business Solution" closeLabel="Close download options" width="md">
      <p className="muted">Current version: v{state.backendVersion || state.clientVersion}</p>
      <ul className="download-list">
        {offered.map((key) => (
          <li key={key}>
            <a href={links[key]} onClick={onClose} className="download-list__link">
              <Download aria-hidden="true" size={20} />
              <span>
                <strong>{InstallerText[key].label}</strong>
                <span className="muted">{InstallerText[key].description}</span>
              </span>
            </a>
          </li>
        ))}
      </ul>
    </Modal>
  )
}
