import { ApiClient, type ApiRequestOptions } from '../../platform/api/apiClient.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'
import { loggedCall } from './loggedCall.ts'
import { CustomTagList, TagItemList, type CustomTag, type TagItem } from './tagRecords.ts'
import { NewId, replyRows } from './wireRecord.ts'

const call = (label: string): ApiRequestOptions => ({ ...signedIn(), reply: 'json', label })
const logged = loggedCall('CustomTagService')

export const CustomTagService = {
  getTags: (type = 0): Promise<CustomTag[]> =>
    logged('Fetch Custom Tags', async () => readReply(CustomTagList, replyRows((await ApiClient.get(`/custom-tags?type=${String(type)}`, call('Fetch Custom Tags'))).data), 'Fetch Custom Tags')),
  getAllItems: (): Promise<TagItem[]> =>
    logged('Fetch All Custom Tag Items', async () => readReply(TagItemList, replyRows((await ApiClient.get('/custom-tags/items', call('Fetch All Custom Tag Items'))).data), 'Fetch All Custom Tag Items')),
  createTagItem: (tagId: number, description: string): Promise<number | null> =>
    logged('Create Tag Item', async () => readReply(NewId, (await ApiClient.post(`/custom-tags/${String(tagId)}/items`, { description }, { ...signedIn(), reply: 'body', label: 'Create Tag Item' })).data, 'Create Tag Item')),
}
