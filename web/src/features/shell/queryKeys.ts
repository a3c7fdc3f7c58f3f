import { keyFamily } from '../../platform/query/keyFamily.ts'

// The menu is one record per sign-in, keyed by the access token.
export const menuKeys = keyFamily('menu')
export const integrationTestKeys = keyFamily('integration-tests')
