import { settings } from '../../platform/config/settings.ts'
import { safeAddress } from '../../platform/links/safeAddress.ts'
import type { PlatformKind } from '../../platform/runtime/runtime.ts'
import type { VersionState } from '../../platform/version/versionState.ts'

export const DefaultDownloadBase = `${settings.updateSiteUrl}/apps/cloud`

// The business settings' download address replaces the default where it is a
// safe web address.
export function downloadBaseOf(appDownload: string | undefined): string {
  return safeAddress(appDownload) ?? DefaultDownloadBase
}

export const InstallerKeys = ['windowsSetup', 'windowsMsi', 'windowsPortable', 'macDmg', 'androidApk'] as const
export type InstallerKey = (typeof InstallerKeys)[number]
export type DownloadLinks = Record<InstallerKey | 'ios', string>

export const InstallerText: Readonly<Record<InstallerKey, { label: string; description: string }>> = {
  windowsSetup: { label: 'Windows setup', description: 'Recommended for Windows desktop installs' },
  windowsMsi: { label: 'Windows MSI', description: 'Installer package for managed Windows devices' },
  windowsPortable: { label: 'Windows portable', description: 'Run directly without the setup installer' },
  macDmg: { label: 'macOS DMG', description: 'Installer for macOS desktop' },
  androidApk: { label: 'Android APK', description: 'Install directly on Android devices' },
}

const InstallerSuffix: Readonly<Record<InstallerKey, string>> = {
  windowsSetup: '-setup.exe',
  windowsMsi: '.msi',
  windowsPortable: '.exe',
  macDmg: '.dmg',
  androidApk: '.apk',
}

function clientInstaller(state: VersionState): string {
  return `${DefaultDownloadBase}/quillmar-cloud-${state.clientVersion}-setup.exe`
}

function firstOf(...links: string[]): string {
  return links.find((link) => link !== '') ?? ''
}

export function getDownloadLinks(state: VersionState, base: string): DownloadLinks {
  const version = state.backendVersion || state.clientVersion
  const root = base.replace(/\/+$/, '')
  if (root === '' || version === '') {
    return {
      windowsSetup: firstOf(state.windowsDownloadUrl, state.updateUrl, clientInstaller(state)),
      windowsMsi: '',
      windowsPortable: '',
      macDmg: state.macDownloadUrl,
      androidApk: state.androidDownloadUrl,
      ios: state.iosDownloadUrl,
    }
  }
  const installer = (key: InstallerKey): string => `${root}/quillmar-cloud-${version}${InstallerSuffix[key]}`
  return {
    windowsSetup: installer('windowsSetup'),
    windowsMsi: installer('windowsMsi'),
    windowsPortable: installer('windowsPortable'),
    macDmg: installer('macDmg'),
    androidApk: installer('androidApk'),
    ios: state.iosDownloadUrl,
  }
}

export function getPlatformDownloadLink(state: VersionState, platform: PlatformKind, base: string): string {
  const links = getDownloadLinks(state, base)
  switch (platform) {
    case 'android':
      return firstOf(links.androidApk, state.androidDownloadUrl, state.updateUrl)
    case 'ios':
      return firstOf(state.iosDownloadUrl, links.ios, state.updateUrl)
    case 'mac':
      return firstOf(links.macDmg, state.macDownloadUrl, state.updateUrl)
    default:
      return firstOf(links.windowsSetup, state.windowsDownloadUrl, state.updateUrl, clientInstaller(state))
  }
}

const DownloadLabel: Partial<Record<PlatformKind, string>> = {
  android: 'Get Android App',
  ios: 'Get iOS App',
  mac: 'Get Mac App',
}

export function getDownloadLabel(platform: PlatformKind): string {
  return DownloadLabel[platform] ?? 'Get Desktop App'
}
