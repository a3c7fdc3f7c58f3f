// Deployment settings, fixed when the page is built. A build mode's .env file
// (or the environment of the build) overrides the defaults below.
import { DefaultServiceAddress } from './defaults.ts'

const env = import.meta.env

function setting(value: string | undefined, fallback: string): string {
  const trimmed = value?.trim() ?? ''
  return trimmed === '' ? fallback : trimmed
}

function withoutTrailingSlash(address: string): string {
  return address.replace(/\/+$/, '')
}

function flag(value: string | undefined, fallback: boolean): boolean {
  const text = value?.trim().toLowerCase() ?? ''
  return text === '' ? fallback : text === 'true'
}

interface DeploymentSettings {
  // The journey build may learn the service's address at start (src/journey).
  apiBaseUrl: string
  readonly updateSiteUrl: string
  readonly receiptVerificationOrigin: string
  readonly allowBrowserAccess: boolean
  readonly demoUsername: string
  readonly demoPassword: string
  readonly placeholderImageUrl: string
  readonly stockCounterUrl: string
}

export const settings: DeploymentSettings = {
  // The business service: scheme and host, no trailing slash.
  apiBaseUrl: withoutTrailingSlash(setting(env.VITE_API_BASE_URL, DefaultServiceAddress)),
  // The update site, whose /apps/cloud/ path holds the installers.
  updateSiteUrl: withoutTrailingSlash(setting(env.VITE_UPDATE_SITE_URL, 'https://updates.quillmar.dornvale-cloud.com')),
  // Public receipt verification; empty means the page's own origin.
  receiptVerificationOrigin: withoutTrailingSlash(setting(env.VITE_RECEIPT_VERIFICATION_ORIGIN, '')),
  // Whether a plain browser may open the application when the business says nothing.
  allowBrowserAccess: flag(env.VITE_ALLOW_BROWSER_ACCESS ?? env.VITE_ENABLE_BROWSER_ACCESS, true),
  // The sign-in a demonstration business starts with.
  demoUsername: setting(env.VITE_DEMO_USERNAME, 'demo'),
  demoPassword: setting(env.VITE_DEMO_PASSWORD, 'demo'),
  // Draws a product's initials where it has no picture.
  placeholderImageUrl: withoutTrailingSlash(setting(env.VITE_PLACEHOLDER_IMAGE_URL, 'https://placehold.co')),
  // The counters' own counting page that stock-count invitations link to; empty when not set up.
  stockCounterUrl: setting(env.VITE_STOCK_COUNTER_URL, ''),
}
