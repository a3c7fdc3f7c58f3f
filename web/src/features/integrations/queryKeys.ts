import { keyFamily } from '../../platform/query/keyFamily.ts'

export const integrationKeys = keyFamily('integrations')
