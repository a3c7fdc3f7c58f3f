import { get_platform_kind } from '../../platform/runtime/runtime.ts'
import { getDownloadLabel, getPlatformDownloadLink } from './downloadLinks.ts'
import { openInstalledApp } from './handOff.ts'
import { useVersionState } from './useVersionState.ts'

// "Open Quillmar App" and, when there is one, this platform's download link.
export function AppHandOffActions({ downloadBase }: { downloadBase: string }) {
  const state = useVersionState()
  const platform = get_platform_kind()
  const link = getPlatformDownloadLink(state, platform, downloadBase)
  return (
    <>
      <button
        type="button"
        onClick={() => {
          openInstalledApp()
        }}
      >
        Open Quillmar App
      </button>
      {link !== '' && <a href={link}>{getDownloadLabel(platform)}</a>}
    </>
  )
}
