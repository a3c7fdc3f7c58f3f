function base64Of(bytes: Uint8Array): string {
  let binary = ''
  for (let start = 0; start < bytes.length; start += 0x8000) binary += String.fromCharCode(...bytes.subarray(start, start + 0x8000))
  return btoa(binary)
}

// A multipart form as the fake routes see it: text parts as they came, each
// file as its name, type, size and a data address holding its bytes. Null
// for any other body.
export async function formBody(contentType: string, bytes: Uint8Array<ArrayBuffer>): Promise<Record<string, unknown> | null> {
  if (!contentType.toLowerCase().startsWith('multipart/form-data')) return null
  try {
    const form = await new Response(bytes, { headers: { 'Content-Type': contentType } }).formData()
    const body: Record<string, unknown> = {}
    for (const [name, value] of form.entries()) {
      body[name] =
        typeof value === 'string'
          ? value
          : { fileName: value.name, type: value.type, size: value.size, address: `data:${value.type};base64,${base64Of(new Uint8Array(await value.arrayBuffer()))}` }
    }
    return body
  } catch {
    return null
  }
}
