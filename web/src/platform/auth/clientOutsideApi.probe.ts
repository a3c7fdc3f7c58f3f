import { ApiClient } from '../api/apiClient.ts'

// A call made by hand outside the API's own folder: the lint must refuse the import.
export const probeCall = (): Promise<unknown> => ApiClient.get('/probe')
