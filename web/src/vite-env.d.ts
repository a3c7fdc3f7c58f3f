/// <reference types="vite/client" />

interface ImportMetaEnv {
  readonly VITE_API_BASE_URL?: string
  readonly VITE_UPDATE_SITE_URL?: string
  readonly VITE_RECEIPT_VERIFICATION_ORIGIN?: string
  readonly VITE_ALLOW_BROWSER_ACCESS?: string
  readonly VITE_ENABLE_BROWSER_ACCESS?: string
  readonly VITE_DEMO_USERNAME?: string
  readonly VITE_DEMO_PASSWORD?: string
  readonly VITE_PLACEHOLDER_IMAGE_URL?: string
  readonly VITE_STOCK_COUNTER_URL?: string
}

interface ImportMeta {
  readonly env: ImportMetaEnv
}
